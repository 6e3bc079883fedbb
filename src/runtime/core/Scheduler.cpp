/*
 * Holds timers, posted tasks and objects to be freed, and works through them as step() moves the
 * clock. timers_ owns the timers, while a Connection merely clears a timer's flag; runDueTimers()
 * skips such a timer and then drops it.
 */
#include "runtime/core/Scheduler.h"

#include <algorithm>

namespace runtime {
namespace {
// Sixty frames of 1000/60 ms must count as a whole second, whatever the rounding.
constexpr double kTolerance = 1e-4;
}  // namespace

Connection Scheduler::after(double milliseconds, std::function<void()> callback) {
    return addTimer(milliseconds, std::nullopt, std::move(callback));
}

Connection Scheduler::every(double milliseconds, std::function<void()> callback) {
    return addTimer(milliseconds, milliseconds, std::move(callback));
}

Connection Scheduler::addTimer(double delay, std::optional<double> interval, std::function<void()> callback) {
    const auto timer = std::make_shared<Timer>();
    timer->due = now_ + delay;
    timer->interval = interval;
    timer->callback = std::move(callback);
    timers_.push_back(timer);
    return Connection(timer);
}

void Scheduler::post(std::function<void()> task) { posted_.push_back(std::move(task)); }

void Scheduler::releaseLater(std::shared_ptr<void> object) { released_.push_back(std::move(object)); }

void Scheduler::step(double milliseconds) {
    now_ += milliseconds;
    frameDuration_ = milliseconds;
    // The list is taken out first, so a task posted by a task waits for the next frame.
    for (const auto& task : std::exchange(posted_, {})) task();
    runDueTimers();
    enterFrame.emit();
    while (!released_.empty()) std::exchange(released_, {});
}

void Scheduler::advance(double milliseconds) {
    const double end = now_ + milliseconds;
    while (now_ + kTolerance < end) step();
}

void Scheduler::runDueTimers() {
    // Callbacks may add timers and so change timers_, hence a list of its own; a timer added
    // meanwhile waits for the next step.
    std::vector<std::shared_ptr<Timer>> due;
    for (const auto& timer : timers_) {
        if (timer->due <= now_ + kTolerance) due.push_back(timer);
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });

    for (const auto& timer : due) {
        if (!timer->connected) continue;
        if (timer->interval) {
            timer->due += *timer->interval;
            // With an interval of 100, a tick due at 100 but run at 350 would next be due at 200,
            // which is past, so it moves to 450.
            if (timer->due <= now_) timer->due = now_ + *timer->interval;
        } else {
            timer->connected = false;
        }
        timer->callback();
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->connected; });
}

std::optional<double> Scheduler::idleMilliseconds() const {
    if (!posted_.empty() || !released_.empty() || !enterFrame.empty()) return 0;
    std::optional<double> idle;
    for (const auto& timer : timers_) {
        if (!timer->connected) continue;
        const double wait = std::max(0.0, timer->due - now_);
        // The first wait is compared with itself; with no connected timer the result stays empty.
        idle = std::min(idle.value_or(wait), wait);
    }
    return idle;
}

}  // namespace runtime
