#include "screens/icons/EffectIcon.h"

#include <cmath>

#include "framework/helpers/NumberTool.h"
#include "framework/world/WorldManage.h"

namespace screens {

EffectIcon::EffectIcon(std::string_view className) : ViewBody(className) { framework::setTakesTaps(body(), false); }

void EffectIcon::addEffect2() {
    if (y() > framework::WorldManage::designArea().height) return removeAllChild();

    const auto between = [](double low, double high) { return framework::NumberTool::randomValue(low, high); };
    const runtime::Point target{std::trunc(x() + between(-100, 100)), std::trunc(y() + between(100, 200))};
    const runtime::Point through{std::trunc(target.x + between(-50, 50)), std::trunc(target.y + 50 - between(0, 50))};
    addTweenTo(between(1, 4), {.bezierThrough = {through, target}, .ease = runtime::ease::bounceOut},
               [this] { addEffect2(); });
}

}  // namespace screens
