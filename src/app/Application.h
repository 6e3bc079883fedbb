#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/RunScope.h"

namespace app {

/// One launch of the game. It owns the run, and with it everything that the game makes, and wires the layers together.
class Application {
public:
    /// What the outside world hands in.
    struct Setting {
        std::string packageFolder;
        std::string dataFolder;
        bool headless = true;
        bool debug = false;
        std::uint64_t seed = 0;
        /// Milliseconds since the epoch.
        double wallClock = 0;
    };

    /// The room that a build needs to the right of the game.
    static double stageMargin(bool debug);

    /// Opens the run; nothing of the game has started yet.
    explicit Application(const Setting& setting);

    /// Puts the start module on the stage; the rest follows as the frames go by. Returns false, with a notice on the
    /// stage, when the game cannot start: another copy has the saves, or the start module cannot be read.
    bool start();
    /// The orderly end, before the application is destroyed: the stores are flushed.
    void quit();

private:
    runtime::RunScope scope_;
};

}  // namespace app
