#include "screens/icons/EffectIcon.h"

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

}  // namespace

EffectIcon::EffectIcon(std::string_view className) : ViewBody(className) { framework::setTakesTaps(body(), false); }

void EffectIcon::addEffect2() {
    if (y() > framework::WorldManage::designArea().height) return removeAllChild();

    const auto between = [](double low, double high) { return framework::NumberTool::randomValue(low, high); };
    const runtime::Point target{std::trunc(x() + between(-kMostDrift, kMostDrift)),
                                std::trunc(y() + between(kLeastDrop, kMostDrop))};
    const runtime::Point through{std::trunc(target.x + between(-kBend, kBend)),
                                 std::trunc(target.y + kBend - between(0, kBend))};
    addTweenTo(between(kShortestHopSeconds, kLongestHopSeconds),
               {.bezierThrough = {through, target}, .ease = runtime::ease::bounceOut}, [this] { addEffect2(); });
}

}  // namespace screens
