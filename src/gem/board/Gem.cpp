/*
 * Gives a gem its colour and picture, hides it on removal and flies its copy away.
 */
#include "gem/board/Gem.h"

#include <cmath>

#include "runtime/core/Random.h"

namespace gem {
namespace {

using runtime::Point;

constexpr double kFlightSeconds = 1.5;
/// A copy flies up to half the screen's width to either side and this far up, then strays a little further.
constexpr Point kFlightReach{240, 300};
constexpr double kFlightStray = 100;

Point whole(double x, double y) { return {std::trunc(x), std::trunc(y)}; }

}  // namespace

// An index from 0 to 3 is drawn, so colours 1 to 4 turn up and 5 does not.
int Gem::getGemType() { return GemConfig::gemTypeNumArray[runtime::randomBelow(GemConfig::gemTypeNum)]; }

void Gem::setType(int colour) {
    type = colour != 0 ? colour : getGemType();
    // The old picture goes first, so a second call leaves one picture and not two.
    clearSubBody();
    myGemImage = addMc("Gem" + runtime::toText(GemConfig::gemStyle) + "ID" + runtime::toText(type));
    myGemImage->stop();
}

void Gem::toRemove() {
    GemState::toRemove();
    // The gem is only hidden, because its column still keeps it.
    setVisible(false);
}

void Gem::moveEffect2() {
    using runtime::randomBetween;
    const Point flight{randomBetween(-kFlightReach.x, kFlightReach.x), randomBetween(0, kFlightReach.y)};
    const Point stray{randomBetween(-kFlightStray, kFlightStray), randomBetween(-kFlightStray, kFlightStray)};
    // Upwards is a smaller y, hence the subtraction. From (50, 230) a flight of (100.5, 200) peaks
    // at (-50, 30), as -50.5 is cut towards zero.
    const Point peak = whole(x() - flight.x, y() - flight.y);
    const Point end = whole(peak.x + stray.x, peak.y + stray.y);
    framework::TweenManage::to(
        *this, kFlightSeconds,
        {.alpha = 0, .scaleX = 1, .scaleY = 1, .bezierThrough = {peak, end}, .ease = runtime::ease::circOut},
        [this] { removeAllChild(); });
}

}  // namespace gem
