#pragma once

#include <functional>

#include "runtime/core/RunScope.h"
#include "runtime/display/Geometry.h"
#include "runtime/tween/TweenOptions.h"
#include "runtime/tween/Tweenable.h"

namespace framework {

using Callback = std::function<void()>;

/// The instance face of the tween service, `TweenManage::instance()`. None of its tweens stops earlier ones.
class TweenService {
public:
    using Target = runtime::Tweenable;

    /// Like TweenManage::to(), but the target's earlier tweens run on and `effect` is not read.
    void to(Target& target, double seconds, runtime::TweenOptions options, Callback onComplete = {},
            Callback onUpdate = {}) const;
    void killTweensOf(const Target& target) const;
    /// Stops every tween and delayed call without completing any.
    void killAll() const;

    void addScaleXRate(Target& target, double scaleX, Callback onComplete = {}, double seconds = 0.2) const;
    void addScaleYRate(Target& target, double scaleY, Callback onComplete = {}, double seconds = 0.2) const;
    /// Grows a window out of a fixed point into its place at the origin.
    void openWin(Target& target, Callback onComplete, double seconds = 0.2) const;
    /// Shrinks a window into that point.
    void closeWin(Target& target, Callback onClose, double seconds = 0.2) const;
    /// Sets both scales to 0 at once.
    void transformAroundCenter(Target& target) const;

    void addMB(Target& target, runtime::Rgb color = 0, double blur = 5, double strength = 10) const;
    void setColor(Target& target, double seconds = 0, runtime::Rgb color = 0xFFFFFF) const;
    /// Turns the target grey.
    void addColorBlack1(Target& target, double seconds = 0) const;
    /// Turns the target into pure black and white.
    void addBlackColor2(Target& target, double seconds = 0) const;
    void backColorInit1(Target& target, double seconds = 0.5) const;
};

/// The one entry to the tween engine, with a catalogue of ready-made effects. A duration of 0 acts at once.
class TweenManage {
public:
    using Target = runtime::Tweenable;

    static TweenService& instance() { return runtime::runLong<TweenService>(); }

    /// Stops the target's tweens where they are and starts this one. A callback in `options` wins over the argument.
    static void to(Target& target, double seconds, runtime::TweenOptions options, Callback onComplete = {},
                   Callback onUpdate = {});
    static void killTweensOf(const Target& target, bool complete = false);
    static void pauseAll();
    static void resumeAll();

    // The effects below leave the target's other tweens running.

    static void addGlow(Target& target, double seconds = 0.5, runtime::Rgb color = 0xFFFF00);
    /// An outline, at once.
    static void addMB(Target& target, runtime::Rgb color = 0, double blur = 5, double strength = 10);
    static void addBlurFilter(Target& target, double seconds = 0.5, double blurX = 5, double blurY = 5);
    /// A glow that pulses until it is killed.
    static void addGlowGif(Target& target, double seconds = 0.5, runtime::Rgb color = 0xFF0000);
    /// Turns the target grey.
    static void addColorBlack(Target& target, double seconds = 0);
    static void addBrightness(Target& target, double seconds = 0, double brightness = 2);
    /// Turns the target black.
    static void addBlackColor(Target& target, double seconds = 0);
    /// Brings back the target's own colours and fades its glow out.
    static void backColorInit(Target& target, double seconds = 0.5);
    /// The two halves of backColorInit().
    static void removeColorMatrix(Target& target, double seconds);
    static void fadeGlow(Target& target, double seconds);
    static void addAlpha(Target& target, double alpha, double seconds = 1);
    static void changeFrame(Target& target, int frame, double seconds = 1);
    static void addScaleBounce(Target& target, double scaleX = 1.5, double scaleY = 1.5, double seconds = 0.5);
    static void movePosition(Target& target, double x, double y, double seconds);
    static void heartbeatEffect(Target& target, double scaleX, double scaleY, double seconds,
                                int repeat = runtime::TweenOptions::kEndless);
};

}  // namespace framework
