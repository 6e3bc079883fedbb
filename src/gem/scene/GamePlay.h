#pragma once

#include "gem/bases/ViewBody.h"

namespace gem {

/// The display-list side of one board. Building it resets the board's state and hands its layers to the GameLayer.
class GamePlay : public ViewBody {
public:
    GamePlay();
};

}  // namespace gem
