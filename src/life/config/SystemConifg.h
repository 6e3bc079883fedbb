#pragma once

#include <string>

#include "runtime/core/RunScope.h"

namespace life {

/// The build settings of the main module.
struct SystemConifg {
    /// This product's key in the link table.
    static constexpr const char* gameName = "ZUNFA";
    /// A save key that the life simulation does not use.
    static constexpr const char* GAME_NAME = "mirth";

    static SystemConifg& instance() { return runtime::runLong<SystemConifg>(); }

    /// Makes this a debug build, for the framework too. Called before start-up.
    static void addDebug();
    /// The version line of the settings window.
    static std::string getInfo();

    std::string game_version = "1.101";
    int debug_version = 1;
    bool deBug = false;
};

}  // namespace life
