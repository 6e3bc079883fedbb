/*
 * Moves a target along a thrown path from a registered frame function, adding 1 to the downward
 * speed at each step. The target is referred to, not owned, so step() first asks whether it still
 * exists and stops if not.
 */
#include "framework/effects/Parabola1.h"

#include "framework/clock/EnterFrameManage.h"
#include "framework/effects/FireLight.h"
#include "runtime/core/Random.h"
#include "runtime/display/Stage.h"

namespace framework {

using runtime::TweenProperty;

// With speedY at -10 the target rises by 10, 9, 8 and so on, and is back at its first height after
// 21 steps.
Parabola1::Parabola1(runtime::Tweenable& target, int effect, double yMax)
    : effect(effect),
      yMax(yMax),
      speedX(runtime::randomBetween(-10, 10)),
      speedY(-(10 + runtime::randomBelow(20))),
      myClip(target),
      targetAlive_(target.existence().watch()) {
    EnterFrameManage::instance().addBackFunction(onFrame_);
}

void Parabola1::step() {
    if (targetAlive_.expired()) return onFrame_.unregister();
    const runtime::Point position{myClip.tweenValue(TweenProperty::X) + speedX,
                                  myClip.tweenValue(TweenProperty::Y) + speedY};
    myClip.setTweenValue(TweenProperty::X, position.x);
    myClip.setTweenValue(TweenProperty::Y, position.y);
    speedY += 1;

    // The callback may destroy this object, so the watch is taken before it runs, and no member is
    // read afterwards if it has expired. The callback is also called through a copy, which
    // outlives the member.
    const auto alive = lifetime_.watch();
    if (const auto callback = onUpData) callback();
    if (alive.expired()) return;

    if (effect == kSparks) {
        const auto spark = std::make_shared<FireLight>(1);
        spark->setPosition(position);
        runtime::Stage::instance().addChild(spark);
    }
    if (myClip.tweenValue(TweenProperty::Y) <= yMax) return;
    // Unregistering comes first, so isFlying() is already false inside onEffectComplete, and
    // nothing is touched after that callback.
    onFrame_.unregister();
    if (const auto callback = onEffectComplete) callback();
}

}  // namespace framework
