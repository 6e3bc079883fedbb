/*
 * Builds a row of a caption and buttons that can be dragged as a whole, and tells a tap from a
 * drag by position. A press records where it began and starts the drag, and the next release on
 * the stage stops it. A tap reaches the handler only if it ends exactly where the press began.
 */
#include "framework/debug/DeBugUI.h"

#include "framework/debug/DeBugV1.h"
#include "framework/debug/TestButton.h"
#include "runtime/display/Stage.h"

namespace framework {

using runtime::PointerEvent;

DeBugUI::DeBugUI(std::vector<std::string> labels, DebugManage::CommandHandler handler)
    : backFun(std::move(handler)), btnListArr(std::move(labels)) {
    addButton();
    setFilters({runtime::GlowFilter{
        .color = 0x00FF00, .blurX = 5, .blurY = 5, .strength = 10, .quality = runtime::FilterQuality::High}});
    listeners_.push_back(tapped.connect([this](const PointerEvent& event) { onBtnClick(event); }));
    listeners_.push_back(pressed.connect([this](const PointerEvent& event) { onPress(event); }));
}

void DeBugUI::addButton() {
    addText("Menu");
    // With the buttons switched off, the row is the caption alone.
    if (!TestButton::settings().show) return;
    for (const std::string& label : btnListArr) append(std::make_shared<TestButton>(label));
}

void DeBugUI::addText(std::string_view text) { append(getTextField(text)); }

std::shared_ptr<runtime::TextField> DeBugUI::getTextField(std::string_view text) {
    auto field = std::make_shared<runtime::TextField>();
    field->setStyle(TestButton::textStyle());
    field->setAutoSize(runtime::TextField::AutoSize::Left);
    field->setBackground(0xFFFFFF);
    field->setText(text);
    return field;
}

void DeBugUI::append(const std::shared_ptr<runtime::DisplayObject>& part) {
    // The width so far is the next part's x, so the order of calls is the order from left to
    // right: after parts 40 and 60 wide, the third starts at 100.
    part->setX(localBounds().width);
    addChild(part);
}

void DeBugUI::onPress(const PointerEvent& event) {
    // onBtnClick() compares this exactly: a press at (10, 5) that ends at (10, 6) counts as a
    // drag.
    pressedAt_ = event.position;
    startDrag();
    // Listens on the stage, not on the row, so that a release outside the row ends the drag too.
    release_ = runtime::Stage::instance().released.connect([this](const PointerEvent&) {
        stopDrag();
        release_.disconnect();
    });
}

void DeBugUI::onBtnClick(const PointerEvent& event) {
    // The row moves with the finger, so a drag also ends on the button that it began on.
    if (!dynamic_cast<TestButton*>(event.target) || event.position != pressedAt_) return;
    const std::string label = event.target->name();
    // A row without an owning bar passes the close label to the handler like any other.
    if (label == kCloseLabel && myDeBugV1) {
        myDeBugV1->removeAllChild();
    } else if (const auto handler = backFun) {
        // The copy keeps the handler alive if it replaces backFun or destroys the row during the
        // call.
        handler(label);
    }
}

void DeBugUI::cleanup() {
    ModelBody::cleanup();
    listeners_.clear();
    // Ends the wait for a release when the row is cleaned up in the middle of a drag.
    release_.disconnect();
}

}  // namespace framework
