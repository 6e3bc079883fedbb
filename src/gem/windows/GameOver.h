#pragma once

#include "gem/windows/GameOverCore.h"

namespace gem {

/// The end window in this game's skin.
class GameOver : public GameOverCore {
public:
    GameOver() : GameOverCore("GameOverUIXC") {}
};

}  // namespace gem
