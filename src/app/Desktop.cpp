/*
 * Carries one launch from finding the package folder to the exit status. play() makes the window,
 * then the Application, and runs the main loop until the game is quit. A refused start still runs
 * the loop, briefly, so that its notice can be read. Exceptions end in runOnDesktop(), as a line
 * on standard error and a failure status.
 */
#include "app/Desktop.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/Application.h"
#include "runtime/core/Scheduler.h"
#include "runtime/device/MainLoop.h"
#include "runtime/device/Window.h"
#include "runtime/display/Stage.h"
#include "runtime/store/LocalStores.h"
#include "runtime/system/SystemServices.h"

namespace app {
namespace {

/// How long the reason for not starting stays on the screen.
constexpr double kRefusalMilliseconds = 4000;

// The first draw is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
// undefined. Draws of 1 and 2 could give 0x0000000100000002.
std::uint64_t freshSeed() {
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

// Whichever comes first, a tap or the end of the four seconds, ends the loop. Both handles stay in
// scope while it runs, and the lambda accepts whatever arguments either source passes.
void showRefusal(runtime::Window& window) {
    const auto quit = [](auto&&...) { runtime::SystemServices::instance().requestQuit(); };
    const auto timeUp = runtime::Scheduler::instance().after(kRefusalMilliseconds, quit);
    const auto tapped = runtime::Stage::instance().tapped.connect(quit);
    runtime::runMainLoop(window);
}

int play(Build build) {
    // The link names the executable itself, so the assets are found from any working directory.
    const auto packageFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const bool debug = build == Build::Debug;
    // Declared before the application, so it is destroyed after it.
    runtime::Window window("栀屿物语", Application::stageMargin(debug));
    window.setIcon(packageFolder / "assets/image/app-icon.png");

    Application application({.packageFolder = packageFolder,
                             .dataFolder = runtime::LocalStores::userDataFolder(),
                             .headless = false,
                             .debug = debug,
                             .seed = freshSeed(),
                             .wallClock = runtime::systemWallClock()});
    window.reportScreenSize();
    if (!application.start()) {
        showRefusal(window);
        return EXIT_FAILURE;
    }
    runtime::runMainLoop(window);
    application.quit();
    return EXIT_SUCCESS;
}

}  // namespace

int runOnDesktop(Build build) {
    try {
        return play(build);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "zhiyu: %s\n", fault.what());
        return EXIT_FAILURE;
    }
}

}  // namespace app
