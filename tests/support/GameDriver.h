#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/Driver.h"
#include "tests/support/Scratch.h"

namespace app {
class Application;
}

namespace support {

/// Runs the real application under the driver, from the baked assets and with a fresh save folder of its own. The
/// application owns the run, so do not use this inside a RunTest.
class GameDriver : public Driver {
public:
    struct Options {
        std::uint64_t seed = 1;
        bool debug = false;
        /// When false, the run uses the sound card, the clipboard and the browser.
        bool headless = true;
        /// Runs in each launch once the run is open and before the start module is: the place to set switches.
        std::function<void()> beforeStart;
    };

    GameDriver();
    explicit GameDriver(Options options);
    ~GameDriver();

    /// Starts the application and steps until its first screen stands still.
    void launch();
    /// Ends the run in order, as closing the window does.
    void quit();
    /// Ends the run without flushing the store, as a kill does.
    void kill();
    void relaunch();
    bool running() const { return application_ != nullptr; }
    /// Whether the game has asked to quit.
    bool quitRequested() const;
    const std::string& dataFolder() const { return dataFolder_.path(); }

    Options options;
    /// The names of the sounds that were started, in order, over all launches. Clear it at will.
    std::vector<std::string> sounds;
    /// The calls of the native side, each as its name and arguments with spaces between: "data_manage 3 key".
    std::vector<std::string> nativeCalls;
    /// The console's errors, over all launches.
    std::vector<std::string> errors;
    /// Called with each console error as it happens; without it they go to standard error.
    std::function<void(const std::string&)> onError;

private:
    ScratchFolder dataFolder_;
    double wallClock_;
    std::unique_ptr<app::Application> application_;
};

}  // namespace support
