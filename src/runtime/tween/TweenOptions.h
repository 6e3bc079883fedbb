#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/tween/Ease.h"

namespace runtime {

/// Where a display object's glow goes. What is not given stays; a new glow starts white, transparent and unblurred.
struct GlowTween {
    std::optional<Rgb> color;
    std::optional<double> alpha, blurX, blurY, strength;
    /// Takes the filter off the object at the end.
    bool remove = false;
};

struct BlurTween {
    std::optional<double> blurX, blurY;
};

/// Where a display object's colours go; with nothing given, back to normal. See ColorMatrixFilter.
struct ColorMatrixTween {
    std::optional<Rgb> colorize;
    double amount = 1;
    std::optional<double> brightness, threshold;
};

/// Scales that act about the centre of a display object's bounds.
struct CentredScaleTween {
    std::optional<double> scaleX, scaleY;
};

/// The end values and the manner of a tween, written as `{.y = 0, .alpha = 1, .ease = ease::backOut}`.
struct TweenOptions {
    static constexpr int kEndless = -1;

    std::optional<double> x, y, alpha, scaleX, scaleY, rotation, rotationY, frame, value;
    std::optional<GlowTween> glowFilter;
    std::optional<BlurTween> blurFilter;
    std::optional<ColorMatrixTween> colorMatrixFilter;
    std::optional<CentredScaleTween> transformAroundCenter;
    /// The position follows a smooth curve through these points and ends at the last.
    std::vector<Point> bezierThrough;
    /// Null is ease::quadOut.
    Ease ease = nullptr;
    /// A shorthand that the engine ignores: the framework's tween service turns 1 into ease::circOut.
    int effect = 0;
    /// Seconds before it starts, from the values that the target has then.
    double delay = 0;
    /// How many more times it runs, or kEndless.
    int repeat = 0;
    /// Every other run goes backwards.
    bool yoyo = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
};

}  // namespace runtime
