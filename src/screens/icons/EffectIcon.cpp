#include "screens/icons/EffectIcon.h"

#include <algorithm>
#include <cmath>

#include "framework/helpers/NumberTool.h"
#include "framework/world/WorldManage.h"

namespace screens {
namespace {

/// Each hop lands this far to either side, and this much lower.
constexpr double kMostDrift = 100;
constexpr double kLeastDrop = 100;
constexpr double kMostDrop = 200;
/// How far the curve's middle point may lie from where the hop lands.
constexpr double kBend = 50;
constexpr double kShortestHopSeconds = 1;
constexpr double kLongestHopSeconds = 4;
/// Half an icon: a hop lands no nearer the screen's sides, so that the icon is seen whole.
constexpr double kHalfIcon = 28;
/// The screens' top bar, with the back button, the title and the money. An icon shows only below it, and fades in
/// on the hop that brings it there.
constexpr double kTopBar = 96;

double alphaAt(double y) { return y > kTopBar ? 1 : 0; }

}  // namespace

EffectIcon::EffectIcon(std::string_view className) : ViewBody(className) {
    framework::setTakesTaps(body(), false);
    setAlpha(0);
}

void EffectIcon::addEffect2() {
    if (y() > framework::WorldManage::designArea().height) return removeAllChild();

    const auto between = [](double low, double high) { return framework::NumberTool::randomValue(low, high); };
    const double width = framework::WorldManage::designArea().width;
    const double drift = between(-kMostDrift, kMostDrift);
    const runtime::Point target{std::trunc(std::clamp(x() + drift, kHalfIcon, width - kHalfIcon)),
                                std::trunc(y() + between(kLeastDrop, kMostDrop))};
    const runtime::Point through{
        std::trunc(std::clamp(target.x + between(-kBend, kBend), kHalfIcon, width - kHalfIcon)),
        std::trunc(target.y + kBend - between(0, kBend))};
    addTweenTo(between(kShortestHopSeconds, kLongestHopSeconds),
               {.alpha = alphaAt(target.y), .bezierThrough = {through, target}, .ease = runtime::ease::bounceOut},
               [this] { addEffect2(); });
}

}  // namespace screens
