#include "runtime/device/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "runtime/core/Scheduler.h"
#include "runtime/device/Window.h"
#include "runtime/system/SystemServices.h"

namespace runtime {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kFrame = Scheduler::kFrameMilliseconds;
/// A signal that lands on another thread does not wake this one, so it never sleeps for good.
constexpr double kLongestSleep = 1000;

double steadyTime() { return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

double systemWallClock() { return Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count(); }

void runMainLoop(Window& window) {
    Scheduler& scheduler = Scheduler::instance();
    double steppedAt = steadyTime();
    double frameDue = steppedAt;
    while (true) {
        // The clock is brought up to date first, so that what an event starts is not as old as the sleep was long.
        const double now = steadyTime();
        scheduler.step(now - std::exchange(steppedAt, now));
        scheduler.setWallClock(systemWallClock());
        window.handleEvents();
        if (window.closed() || SystemServices::instance().quitRequested()) return;
        window.present();

        frameDue = (now - frameDue > kFrame ? now : frameDue) + kFrame;
        std::this_thread::sleep_for(Milliseconds(frameDue - steadyTime()));
        const double idle = std::min(scheduler.idleMilliseconds().value_or(kLongestSleep), kLongestSleep);
        const double sleep = steppedAt + idle - steadyTime();
        if (sleep > 0 && !window.wantsAnotherFrame()) window.waitForEvents(sleep);
    }
}

}  // namespace runtime
