#pragma once

#include <filesystem>

#include "runtime/core/RunScope.h"

namespace runtime {

/// Where this run finds its files and whether it has a real device. Whoever opens the run fills it in first.
struct Environment {
    static Environment& instance() { return runLong<Environment>(); }

    /// The folder that packaged paths such as "./GameV1.movie" and "./assets/movie/ui.movie" start from.
    std::filesystem::path packageFolder;
    /// The folder of the local stores. When it is empty they are kept in memory only.
    std::filesystem::path dataFolder;
    /// True in tests and tools: no window, sound card, clipboard, dialog or browser is touched, and packaged files
    /// arrive on the frame after they were asked for.
    bool headless = true;
};

}  // namespace runtime
