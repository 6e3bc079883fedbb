/*
 * Owns the application and carries the save folder, the clock and the recorded sounds, calls and
 * errors from one launch to the next. launch() builds the application, hooks up the recording,
 * starts it and waits for a still screen. Every ending passes through kill(), which keeps the time
 * and destroys the application; quit() lets it shut down in order first.
 */
#include "tests/support/GameDriver.h"

#include <cstdio>

#include "app/Application.h"
#include "bridge/native/NativeEndpoint.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Console.h"
#include "runtime/core/Scheduler.h"
#include "runtime/system/SystemServices.h"

namespace support {
namespace {

/// 2024-06-01, noon in China.
constexpr double kFirstLaunch = 1717214400000;
/// The modules and libraries load one after another, a frame each, behind a screen that need not move.
constexpr int kLoadingFrames = 10;

}  // namespace

GameDriver::GameDriver() : GameDriver(Options()) {}

GameDriver::GameDriver(Options chosen) : options(std::move(chosen)), wallClock_(kFirstLaunch) {}

// Ends the run while the lists that the recording callbacks write to still exist.
GameDriver::~GameDriver() { kill(); }

void GameDriver::launch() {
    if (running()) throw DriverError("the game is running already");
    application_ = std::make_unique<app::Application>(app::Application::Setting{.packageFolder = ZHIYU_PACKAGE_FOLDER,
                                                                                .dataFolder = dataFolder(),
                                                                                .headless = options.headless,
                                                                                .debug = options.debug,
                                                                                .seed = options.seed,
                                                                                .wallClock = wallClock_});
    const auto recordError = [this](const std::string& line) {
        // The line is kept even when onError handles it, so tests can check the list afterwards.
        errors.push_back(line);
        if (onError) {
            onError(line);
        } else {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    };
    const auto recordCall = [this](const bridge::NativeCall& call) { nativeCalls.push_back(call.describe()); };
    // Connected before start(), so that sounds, errors and native calls during the start are
    // recorded too.
    runtime::Audio::instance().started.connect([this](const std::string& name) { sounds.push_back(name); }).detach();
    runtime::Console::instance().failed.connect(recordError).detach();
    bridge::NativeEndpoint::instance().called.connect(recordCall).detach();

    if (options.beforeStart) options.beforeStart();
    if (!application_->start()) throw DriverError("the game did not start\n" + describe());
    // settle() is content with a few still frames, which a loading screen could supply, so these
    // steps come first.
    step(kLoadingFrames);
    settle();
}

void GameDriver::quit() {
    if (running()) application_->quit();
    kill();
}

void GameDriver::kill() {
    // The time is read before the application goes, and the next launch starts from it. If 300000
    // ms passed in the first run, the second begins at 1717214700000 instead of the first launch's
    // time.
    if (running()) wallClock_ = runtime::Scheduler::instance().wallClock();
    application_.reset();
}

void GameDriver::relaunch() {
    quit();
    launch();
}

bool GameDriver::quitRequested() const { return runtime::SystemServices::instance().quitRequested(); }

}  // namespace support
