/*
 * Starts, stops and pauses tweens, and offers ready-made effects on top of them. New tweens from
 * both classes pass through the local start() into the one Tweens engine, so either class can stop
 * what the other began. TweenManage::to() stops the target's tweens first and then hands over to
 * TweenService::to(), which fills in the callbacks. The effects skip that first step, so several
 * can run on one target together.
 */
#include "framework/tween/TweenManage.h"

#include "runtime/tween/Tweens.h"

namespace framework {
namespace {

using runtime::ColorMatrixTween;
using runtime::GlowTween;
using runtime::Rgb;
using runtime::TweenOptions;
using runtime::TweenProperty;
using runtime::Tweens;

constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kBlack = 0x000000;
// The one value of `effect` that TweenManage::to() reacts to.
constexpr int kCircularEffect = 1;
/// Where a window grows from and shrinks to, whatever the design size.
constexpr runtime::Point kWindowSeed{380, 315};

void start(runtime::Tweenable& target, double seconds, TweenOptions options) {
    Tweens::instance().to(target, seconds, std::move(options));
}

}  // namespace

void TweenService::to(Target& target, double seconds, TweenOptions options, Callback onComplete,
                      Callback onUpdate) const {
    // Each slot is judged by itself: the options may bring onUpdate while the argument supplies
    // onComplete.
    if (!options.onComplete) options.onComplete = std::move(onComplete);
    if (!options.onUpdate) options.onUpdate = std::move(onUpdate);
    start(target, seconds, std::move(options));
}

void TweenService::killTweensOf(const Target& target) const { TweenManage::killTweensOf(target); }

void TweenService::killAll() const { Tweens::instance().killAll(); }

void TweenService::addScaleXRate(Target& target, double scaleX, Callback onComplete, double seconds) const {
    to(target, seconds, {.scaleX = scaleX}, std::move(onComplete));
}

void TweenService::addScaleYRate(Target& target, double scaleY, Callback onComplete, double seconds) const {
    to(target, seconds, {.scaleY = scaleY}, std::move(onComplete));
}

void TweenService::openWin(Target& target, Callback onComplete, double seconds) const {
    // Position and scale are set before the tween starts, because it runs from the target's
    // current values. Halfway along, the window stands at (190, 157.5) with half its size.
    target.setTweenValue(TweenProperty::X, kWindowSeed.x);
    target.setTweenValue(TweenProperty::Y, kWindowSeed.y);
    transformAroundCenter(target);
    to(target, seconds, {.x = 0, .y = 0, .scaleX = 1, .scaleY = 1}, std::move(onComplete));
}

void TweenService::closeWin(Target& target, Callback onClose, double seconds) const {
    // Only the end values are given, so the window shrinks from wherever it stands. Nothing here
    // takes it off the display; that is left to onClose.
    to(target, seconds, {.x = kWindowSeed.x, .y = kWindowSeed.y, .scaleX = 0, .scaleY = 0}, std::move(onClose));
}

// Changes the scales alone and leaves the position as it is, which openWin() relies on after
// placing the target at the seed point.
void TweenService::transformAroundCenter(Target& target) const {
    target.setTweenValue(TweenProperty::ScaleX, 0);
    target.setTweenValue(TweenProperty::ScaleY, 0);
}

void TweenService::addMB(Target& target, Rgb color, double blur, double strength) const {
    TweenManage::addMB(target, color, blur, strength);
}

void TweenService::setColor(Target& target, double seconds, Rgb color) const {
    start(target, seconds, {.colorMatrixFilter = ColorMatrixTween{.colorize = color}});
}

void TweenService::addColorBlack1(Target& target, double seconds) const { setColor(target, seconds, kWhite); }

void TweenService::addBlackColor2(Target& target, double seconds) const {
    // The threshold is what sets this apart from addColorBlack1(): the same grey is then cut into
    // black and white.
    start(target, seconds, {.colorMatrixFilter = ColorMatrixTween{.colorize = kWhite, .threshold = 100}});
}

void TweenService::backColorInit1(Target& target, double seconds) const { TweenManage::backColorInit(target, seconds); }

void TweenManage::to(Target& target, double seconds, TweenOptions options, Callback onComplete, Callback onUpdate) {
    // An effect of 1 overrides an ease already in the options; any other number leaves that ease
    // alone.
    if (options.effect == kCircularEffect) options.ease = runtime::ease::circOut;
    // Has to come before the new tween starts, or it would stop that one as well. The old tweens
    // are not completed, so their end values are not applied.
    killTweensOf(target);
    instance().to(target, seconds, std::move(options), std::move(onComplete), std::move(onUpdate));
}

void TweenManage::killTweensOf(const Target& target, bool complete) {
    Tweens::instance().killTweensOf(target, complete);
}

void TweenManage::pauseAll() { Tweens::instance().pauseAll(); }

void TweenManage::resumeAll() { Tweens::instance().resumeAll(); }

void TweenManage::addGlow(Target& target, double seconds, Rgb color) {
    start(target, seconds, {.glowFilter = GlowTween{.color = color, .alpha = 1, .blurX = 5, .blurY = 5}});
}

void TweenManage::addMB(Target& target, Rgb color, double blur, double strength) {
    // The same blur goes to both axes, so the outline is equally wide on all sides.
    const GlowTween outline{.color = color, .alpha = 1, .blurX = blur, .blurY = blur, .strength = strength};
    start(target, 0, {.glowFilter = outline});
}

void TweenManage::addBlurFilter(Target& target, double seconds, double blurX, double blurY) {
    start(target, seconds, {.blurFilter = runtime::BlurTween{.blurX = blurX, .blurY = blurY}});
}

void TweenManage::addGlowGif(Target& target, double seconds, Rgb color) {
    const GlowTween glow{.color = color, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 50};
    // With yoyo every second run goes backwards, so the glow swells and fades instead of jumping
    // back. At the default 0.5 seconds a full pulse takes 1 second. Being endless, it never
    // completes by itself.
    start(target, seconds, {.glowFilter = glow, .repeat = TweenOptions::kEndless, .yoyo = true});
}

void TweenManage::addColorBlack(Target& target, double seconds) { instance().setColor(target, seconds, kWhite); }

void TweenManage::addBrightness(Target& target, double seconds, double brightness) {
    const ColorMatrixTween brighter{.colorize = kWhite, .brightness = brightness};
    // backOut overshoots before it settles, so with a duration above 0 the brightness passes its
    // goal for a moment.
    start(target, seconds, {.colorMatrixFilter = brighter, .ease = runtime::ease::backOut});
}

void TweenManage::addBlackColor(Target& target, double seconds) { instance().setColor(target, seconds, kBlack); }

// Starts two tweens that run side by side over the same time. Neither stops the other, because
// start() kills nothing.
void TweenManage::backColorInit(Target& target, double seconds) {
    removeColorMatrix(target, seconds);
    fadeGlow(target, seconds);
}

void TweenManage::removeColorMatrix(Target& target, double seconds) {
    // A default ColorMatrixTween asks for no colour change, so tweening to it leads back to the
    // plain colours.
    start(target, seconds, {.colorMatrixFilter = ColorMatrixTween{}});
}

void TweenManage::fadeGlow(Target& target, double seconds) {
    // Alpha and both blurs end at 0, so nothing of the glow is left at the end, whatever its
    // colour and strength.
    const GlowTween faded{.color = kWhite, .alpha = 0, .blurX = 0, .blurY = 0, .strength = 3};
    start(target, seconds, {.glowFilter = faded});
}

void TweenManage::addAlpha(Target& target, double alpha, double seconds) { start(target, seconds, {.alpha = alpha}); }

void TweenManage::changeFrame(Target& target, int frame, double seconds) { start(target, seconds, {.frame = frame}); }

void TweenManage::addScaleBounce(Target& target, double scaleX, double scaleY, double seconds) {
    // bounceOut springs back a few times before it rests at the given scale. The target keeps that
    // scale, 1.5 by default, and does not return to its old one.
    start(target, seconds, {.scaleX = scaleX, .scaleY = scaleY, .ease = runtime::ease::bounceOut});
}

void TweenManage::movePosition(Target& target, double x, double y, double seconds) {
    start(target, seconds, {.x = x, .y = y});
}

void TweenManage::heartbeatEffect(Target& target, double scaleX, double scaleY, double seconds, int repeat) {
    // The scale at the start is one end of the swing: from 1 with a goal of 1.2 it goes to 1.2,
    // back to 1, and so on. Started in the middle of a beat, it would swing from the scale reached
    // there.
    start(target, seconds, {.scaleX = scaleX, .scaleY = scaleY, .repeat = repeat, .yoyo = true});
}

}  // namespace framework
