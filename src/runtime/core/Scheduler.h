#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"

namespace runtime {

/// The one clock, and everything that runs by it: frames, timers, work put off until between frames, and the freeing
/// of what was closed. It moves only when step() is called, by the window's loop or by a test.
class Scheduler {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kFrameMilliseconds = 1000.0 / kFramesPerSecond;

    static Scheduler& instance() { return runLong<Scheduler>(); }

    /// Milliseconds since the run began.
    double now() const { return now_; }
    /// Milliseconds that the current frame advanced the clock by.
    double frameDuration() const { return frameDuration_; }
    /// Milliseconds since the epoch. It advances with now().
    double wallClock() const { return wallClockAtStart_ + now_; }
    void setWallClock(double millisecondsSinceEpoch) { wallClockAtStart_ = millisecondsSinceEpoch - now_; }

    /// Emitted once a frame. While anyone listens, the game is not idle.
    Signal<> enterFrame;

    Connection after(double milliseconds, std::function<void()> callback);
    /// Ticks missed while the clock jumped are not made up for.
    Connection every(double milliseconds, std::function<void()> callback);
    /// Runs the task at the start of the next frame. For the game's thread only.
    void post(std::function<void()> task);
    /// Keeps an object alive until the end of the frame, so that it can close itself from its own handler.
    void releaseLater(std::shared_ptr<void> object);

    /// One frame: the clock advances, then posted tasks, due timers and frame listeners run, then closed objects go.
    void step(double milliseconds = kFrameMilliseconds);
    /// Steps whole frames until this much time has passed.
    void advance(double milliseconds);
    /// How long the loop may sleep before step() has work to do; nothing when only input can bring any.
    std::optional<double> idleMilliseconds() const;

private:
    struct Timer : Connection::Link {
        double due = 0;
        std::optional<double> interval;
        std::function<void()> callback;
    };

    Connection addTimer(double delay, std::optional<double> interval, std::function<void()> callback);
    void runDueTimers();

    double now_ = 0;
    double frameDuration_ = 0;
    double wallClockAtStart_ = 0;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::shared_ptr<void>> released_;
};

}  // namespace runtime
