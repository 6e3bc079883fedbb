#pragma once

#include "runtime/core/RunScope.h"

namespace gem {

/// The flags of one board.
struct SystemData {
    static SystemData& instance() { return runtime::runLong<SystemData>(); }
    static void init() { instance() = {}; }

    /// True until the end of the board has been decided.
    bool gameReady = true;
};

/// What a board leaves for its end window.
struct UserData {
    static UserData& instance() { return runtime::runLong<UserData>(); }
    static void init() { instance() = {}; }

    /// How many gems the board has lost so far.
    int removeGemNum = 0;
    /// How many gems were still in play when the board ended.
    int noRemoveGem = 0;
};

}  // namespace gem
