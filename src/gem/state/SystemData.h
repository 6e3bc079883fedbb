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

/// The counters of one board.
struct UserData {
    static UserData& instance() { return runtime::runLong<UserData>(); }
    static void init() { instance() = {}; }

    int removeGemNum = 0;
    /// How many gems were still in play when the board ended.
    int noRemoveGem = 0;
};

}  // namespace gem
