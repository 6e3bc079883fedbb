#pragma once

#include <functional>
#include <memory>

#include "framework/clock/Manager.h"
#include "runtime/tween/Tweenable.h"

namespace framework {

/// Throws anything that has a position into the air, on the frame driver, until it has fallen below `yMax`.
/// The throw lasts for as long as its owner keeps this object and the target exists.
class Parabola1 {
public:
    /// The `effect` that leaves a spark at each step.
    static constexpr int kSparks = 1;

    explicit Parabola1(runtime::Tweenable& target, int effect = 0, double yMax = 700);

    bool isFlying() const { return onFrame_.isRegistered(); }

    const int effect;
    const double yMax;
    double speedX;
    double speedY;
    /// Runs after each step.
    std::function<void()> onUpData;
    /// Runs at the end; it may destroy the throw.
    std::function<void()> onEffectComplete;

private:
    void step();

    runtime::Tweenable& myClip;
    std::weak_ptr<void> targetAlive_;
    runtime::Lifetime lifetime_;
    BackFunction onFrame_{[this] { step(); }};
};

}  // namespace framework
