/*
 * Animates buttons and switches their pointer input, using tweens and the sprites' pointer
 * signals. The hover handlers act on the event's target, which can be a descendant of the sprite
 * passed in. The scaling effects hand their connections to keepUntilRemoved(), while the glow
 * detaches its own. Nothing about a button is remembered between calls.
 */
#include "framework/widgets/ButtonClip.h"

#include <algorithm>
#include <cmath>

#include "framework/tween/TweenManage.h"
#include "framework/views/Children.h"
#include "runtime/core/Scheduler.h"

namespace framework {
namespace {

using runtime::PointerEvent;

constexpr double kHoverScale = 1.1;
constexpr double kGreySeconds = 0.2;
constexpr double kLargestPulse = 1.3;

runtime::TweenOptions swellTo(double scale) {
    return {.scaleX = scale, .scaleY = scale, .ease = runtime::ease::backOut};
}

}  // namespace

void ButtonClip::addScaleMouseEvent(runtime::Sprite& sprite) const {
    const auto scaler = [seconds = btnOverTime](double scale) {
        return [=](const PointerEvent& event) { TweenManage::instance().to(*event.target, seconds, swellTo(scale)); };
    };
    keepUntilRemoved(sprite, sprite.pointerOver.connect(scaler(kHoverScale)));
    keepUntilRemoved(sprite, sprite.pointerOut.connect(scaler(1)));
}

// The settling tween starts when the swell completes, so the whole takes twice `seconds`.
void ButtonClip::scaleClip(runtime::DisplayObject& button, double scale, double seconds) const {
    TweenManage::instance().to(button, seconds, swellTo(scale), [&button, seconds] {
        TweenManage::instance().to(button, seconds, {.scaleX = 1, .scaleY = 1});
    });
}

void ButtonClip::setMouseChildren(const runtime::Sprite& sprite, bool enabled) const {
    for (const auto& child : sprite.children()) {
        if (auto* container = dynamic_cast<runtime::Sprite*>(child.get())) container->setMouseChildren(enabled);
    }
}

void ButtonClip::addGlowEffect(runtime::Sprite& sprite) const {
    // With the sprite itself out of the way, the event's target is the child under the pointer, so
    // only that child glows.
    sprite.setMouseEnabled(false);
    sprite.pointerOver.connect([](const PointerEvent& event) { TweenManage::addGlow(*event.target); }).detach();
    sprite.pointerOut.connect([](const PointerEvent& event) { TweenManage::backColorInit(*event.target); }).detach();
}

void ButtonClip::scaleClipMathCos(runtime::Sprite& button) const {
    // Summing cosines makes a wave: the first frames scale to 0.1 and about 0.2, and the first
    // crest is near 1.05. The floor at 0 cuts off the trough, so later crests of `swell` reach
    // about 20, where the cap holds the scale at 1.3.
    const auto pulse = [&button, swell = 0.0, phase = 0.0]() mutable {
        swell = std::max(0.0, swell + std::cos(phase));
        phase += 0.1;
        button.setScale(std::min(swell / 10, kLargestPulse));
    };
    keepUntilRemoved(button, runtime::Scheduler::instance().enterFrame.connect(pulse));
}

void ButtonClip::disable(runtime::DisplayObject& object) const {
    TweenManage::addColorBlack(object, kGreySeconds);
    setTakesTaps(object, false);
}

void ButtonClip::using_(runtime::DisplayObject& object) const {
    object.setMouseEnabled(true);
    TweenManage::backColorInit(object, kGreySeconds);
}

}  // namespace framework
