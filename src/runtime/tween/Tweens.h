#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"
#include "runtime/tween/TweenOptions.h"
#include "runtime/tween/Tweenable.h"

namespace runtime {

/// The tween engine. Tweens advance with the frames, oldest first, so the newer of two on one property wins. Their
/// callbacks may start and kill tweens and destroy the target.
class Tweens {
public:
    static Tweens& instance() { return runLong<Tweens>(); }

    /// Starts from the target's current values and leaves its other tweens running. With no duration the end values
    /// are applied and the callbacks run before it returns.
    void to(Tweenable& target, double seconds, TweenOptions options);
    void delayedCall(double seconds, std::function<void()> callback);

    /// With `complete` the tweens jump to their end and report it; otherwise they stop where they are.
    void killTweensOf(const Tweenable& target, bool complete = false);
    /// Kills every tween and delayed call without completing any.
    void killAll();
    /// Holds every tween, also those started meanwhile, until resumeAll().
    void pauseAll();
    void resumeAll();
    /// Holds the target's present tweens where they are, or lets them go on from there.
    void holdTweensOf(const Tweenable& target, bool held);

    bool isTweening(const Tweenable& target) const;
    /// Whether a tween or delayed call is under way that will end by itself.
    bool busy() const;

private:
    class Tween;

    void advance();
    void followFrames();

    std::vector<std::shared_ptr<Tween>> tweens_;
    TweenedNumber delayedCallTarget_;
    bool paused_ = false;
    Connection frames_;
};

}  // namespace runtime
