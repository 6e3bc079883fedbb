/*
 * Draws one bar for each entry of xfList and lets the player drag the row of bars sideways behind
 * a mask. The bars are added before addDrag() runs, because it measures the width they give
 * layer1. Each bar then grows by itself, moving its number along.
 */
#include "screens/people/MaryInfo.h"

#include <algorithm>

#include "framework/widgets/DragRectangle.h"
#include "life/records/FriendParameter.h"
#include "life/state/SystemData.h"

namespace screens {
namespace {

constexpr runtime::Point kFirstBar{85, 501};
constexpr double kBarPitch = 58;
constexpr double kFullHappiness = 780;
constexpr double kGrowSeconds = 0.2;
constexpr double kValueAboveBar = 30;

}  // namespace

MaryInfo::MaryInfo() : WinCore2(NAME) {
    addMouseEvent();
    int years = 0;
    for (const int happiness : systemData().myFriendParameter->xfList) {
        // Uses years before the next line increments it: the first bar stands at 85 and is
        // labelled year 1, the second at 143.
        const runtime::Point place{kFirstBar.x + kBarPitch * years, kFirstBar.y};
        layer1->addView<GXLineTxt>(++years, happiness)->setPosition(place);
    }
    getMc("emptyMc").setVisible(years == 0);
    addDrag();
}

void MaryInfo::addDrag() {
    auto& window = getMc("maskMc");
    layer1->body().setMask(framework::share(window));
    // Bars 900 wide in a window of 600 leave 300 hidden, and shifting by -300 brings the last year
    // into view. When everything fits, the maximum gives 0 and nothing moves.
    const double hidden = std::max(layer1->width() - window.width(), 0.0);
    layer1->setX(-hidden);

    const auto drag = addView<framework::DragRectangle>(layer1->body(), framework::DragRectangle::dragX);
    drag->maskPoint.x = window.width();
    drag->rectMax.width = hidden;
}

GXLineTxt::GXLineTxt(int year, int happiness) : ViewBody(NAME) {
    auto& bar = getMc("lineMc");
    bar.setScaleY(0);
    // An empty year is hidden rather than left out, so later years keep their places.
    setVisible(happiness != 0);
    if (happiness == 0) return;

    getTxt("txt1").setText("第" + runtime::toText(year) + "年");
    getTxt("txt2").setText(runtime::toText(happiness));
    placeValue();
    framework::TweenManage::to(bar, kGrowSeconds,
                               {.scaleY = happiness / kFullHappiness, .onUpdate = guard([this] { placeValue(); })});
}

void GXLineTxt::placeValue() {
    const auto& bar = getMc("lineMc");
    getTxt("txt2").setY(bar.y() - bar.height() - kValueAboveBar);
}

}  // namespace screens
