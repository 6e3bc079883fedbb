#pragma once

#include "gem/bases/ViewBody.h"

namespace gem {

/// The layer of a board on which its windows open.
class WindowsLayer : public ViewBody {
public:
    /// Ends the board: with the next-level window when it has reached the target, else with the end window.
    void onNextLevelOrGameOver();
    /// These two also ask for an interstitial advert.
    void onNextLevel();
    void onGameOver();
    void onPause();
};

}  // namespace gem
