#pragma once

#include "runtime/core/Lifetime.h"

namespace runtime {

enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY, Rotation, RotationY, Frame, Value };

/// Anything with numeric properties that a tween can move. Its tweens end, without completing, when it is destroyed.
class Tweenable {
public:
    virtual ~Tweenable() = default;

    /// A property that the object does not have reads as 0 and is not written.
    virtual double tweenValue(TweenProperty property) const = 0;
    virtual void setTweenValue(TweenProperty property, double value) = 0;

    /// Ends when the object is destroyed; good for guarding callbacks too.
    const Lifetime& existence() const { return existence_; }

private:
    Lifetime existence_;
};

/// A plain number to tween, through the option `value`.
class TweenedNumber : public Tweenable {
public:
    double value = 0;

    double tweenValue(TweenProperty property) const override { return property == TweenProperty::Value ? value : 0; }
    void setTweenValue(TweenProperty property, double next) override {
        if (property == TweenProperty::Value) value = next;
    }
};

}  // namespace runtime
