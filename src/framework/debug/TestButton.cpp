/*
 * Draws the three states of a button from one label, each a filled and outlined rectangle behind
 * the text, differing in colour alone.
 */
#include "framework/debug/TestButton.h"

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace framework {
namespace {

constexpr double kRoomBesideText = 5;

std::shared_ptr<runtime::Sprite> makeState(std::string_view label, runtime::Rgb color) {
    const auto field = std::make_shared<runtime::TextField>();
    field->setStyle(TestButton::textStyle());
    field->setAutoSize(runtime::TextField::AutoSize::Left);
    field->setText(label);

    auto state = std::make_shared<runtime::Sprite>();
    // The face takes its size from the field, so the style, the automatic sizing and the text have
    // to be set before this. A text 40 wide gets a face 45 wide, and the field then moves right by
    // 2.5 to leave the same room on both sides.
    const runtime::Rect face{0, 0, field->width() + kRoomBesideText, field->height()};
    state->graphics().fillRect(face, color);
    state->graphics().strokeRect(face, 0x666666);
    field->setX(kRoomBesideText / 2);
    state->addChild(field);
    return state;
}

}  // namespace

TestButton::TestButton(std::string_view label)
    : Button(
          {.up = makeState(label, 0xFFCC00), .over = makeState(label, 0xCCFF00), .down = makeState(label, 0x00CCFF)}) {
    setName(std::string(label));
}

}  // namespace framework
