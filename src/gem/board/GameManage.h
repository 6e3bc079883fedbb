#pragma once

#include <memory>

#include "runtime/core/RunScope.h"

namespace gem {

class SuperGemGameLayer;

/// Holds the board in play, and joins it to the windows that end it.
class GameManage {
public:
    static GameManage& instance() { return runtime::runLong<GameManage>(); }

    /// Builds a board inside the board component.
    void onPlay();
    /// Whether the board takes touches.
    void setGemMouseClick(bool on);
    /// Counts the gems that are left and has the windows layer end the board.
    void onNextLevelOrGameOver();
    /// Removes and disposes the board.
    void cleanup();

    /// Null while there is no board.
    std::shared_ptr<SuperGemGameLayer> mySuperGemGameLayer;
};

}  // namespace gem
