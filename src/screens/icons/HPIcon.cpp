/*
 * Draws a bar by widening its mask from nothing over half a second.
 */
#include "screens/icons/HPIcon.h"

#include <algorithm>

namespace screens {
namespace {

constexpr double kGrowSeconds = 0.5;

}  // namespace

HPIcon::HPIcon(double rate) : ViewBody("HPUI1") {
    auto& bar = getMc("maskMc");
    bar.setScaleX(0);
    // A rate of 1.4 stops at 1, the full bar.
    tweenManage().addScaleXRate(bar, std::min(rate, 1.0), {}, kGrowSeconds);
}

}  // namespace screens
