#pragma once

#include <string>

#include "runtime/core/RunScope.h"

namespace bridge {

/// The game's page in the iOS store.
struct IOSManage {
    static IOSManage& instance() { return runtime::runLong<IOSManage>(); }

    /// Opens the page, where the player can rate the game.
    static void onPinJia();

    std::string game_id;
};

}  // namespace bridge
