/*
 * Flips a clip between its off and on frames at each tap, then tells the owner; the stored value
 * and the frame change together in show().
 */
#include "framework/widgets/RadioButtonV1.h"

#include "framework/views/Children.h"

namespace framework {

RadioButtonV1::RadioButtonV1(runtime::Clip& clip, int value)
    : mc(share(clip)),
      taps_(clip.tapped.connect([this](const runtime::PointerEvent&) { onTap(); })),
      removal_(clip.removedFromStage.connect([this] { taps_.disconnect(); })) {
    clip.setHandCursor(true);
    clip.setMouseChildren(false);
    show(value);
}

void RadioButtonV1::setTxtInfo(std::string_view html) { textOf(*mc, "txt").setHtmlText(html); }

void RadioButtonV1::show(int value) {
    value_ = value;
    mc->gotoAndStop(value);
}

void RadioButtonV1::onTap() {
    show(isOpen() ? kOff : kOn);
    // The copy keeps the function alive while it runs, even if it replaces `onFunction`.
    if (const auto callback = onFunction) callback();
}

}  // namespace framework
