/*
 * Throws a number of clips out from one origin. Each star draws its scale, rotation, direction
 * and, unless it is a fast one, its speed at random once, and fly() then moves and shrinks it
 * frame by frame. step() drives the stars, drops those that have become too narrow and ends the
 * effect when none is left, so a count of 0 ends at the first step.
 */
#include "framework/effects/BombStarLight.h"

#include <cmath>

#include "runtime/core/Random.h"
#include "runtime/display/Clip.h"
#include "runtime/movie/SymbolDomain.h"

namespace framework {
namespace {

using runtime::randomBetween;

constexpr double kSpread = 7.5;
constexpr double kDrag = 0.05;
constexpr double kGravity = 0.3;
constexpr double kShrinkPerFrame = 2.5;
constexpr double kSmallestWidth = 3;

/// The factor that takes one frame's shrinking off a size.
double shrinking(double size) { return size > kShrinkPerFrame ? 1 - kShrinkPerFrame / size : 0; }

}  // namespace

BombStar::BombStar(std::string_view clipName, int frame, bool fast) {
    const auto clip = runtime::SymbolDomain::instance().makeClip(clipName);
    clip->gotoAndStop(frame);
    addChild(clip);
    setScale(randomBetween(1, 1.8));
    setRotation(randomBetween(0, 360));
    // Truncation leaves whole numbers from -7 to 7. If both are 0, atan2 gives 0, so the star
    // still gets a direction, -0.5.
    const runtime::Point aim{std::trunc(randomBetween(-kSpread, kSpread)),
                             std::trunc(randomBetween(-kSpread, kSpread))};
    angle = std::atan2(aim.y, aim.x) - 0.5;
    F = fast ? 10 : randomBetween(5, 13);
}

void BombStar::fly() {
    // Both sizes are measured before either scale changes. A star shown 10 wide gets the factor 1
    // - 2.5 / 10 = 0.75, and one of 2.5 or less gets 0.
    const runtime::Rect shown = boundsInParent();
    setScaleX(scaleX() * shrinking(shown.width));
    setScaleY(scaleY() * shrinking(shown.height));
    AG += kGravity;
    setPosition(position() + runtime::Point{std::cos(angle) * F, std::sin(angle) * F + AG});
    // The drag takes 5 percent off F alone; AG goes on growing by 0.3 a frame, so the fall wins in
    // the end.
    F *= 1 - kDrag;
}

BombStarLight::BombStarLight(std::string_view clipName, int frame, int count, bool fast) {
    for (int i = 0; i < count; ++i) addChild(std::make_shared<BombStar>(clipName, frame, fast));
}

void BombStarLight::step() {
    for (const auto& child : Children(children())) {
        if (auto* star = dynamic_cast<BombStar*>(child.get())) star->fly();
        if (child->width() < kSmallestWidth) removeChild(*child);
    }
    if (children().empty()) cleanup();
}

}  // namespace framework
