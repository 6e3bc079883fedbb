/*
 * Builds the notice entirely in code: the text is laid out first, because its height decides where
 * it sits and how large the paper behind it is. Veil, paper and text then go on the stage as one
 * sprite, which a tap removes.
 */
#include "app/Notice.h"

#include <cstdio>

#include "runtime/core/Environment.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Html.h"
#include "runtime/text/TextField.h"

namespace app {
namespace {

using runtime::Stage;

constexpr runtime::Rgb kInk = 0x43333B;
constexpr runtime::Rgb kPaper = 0xFFF8F1;
constexpr double kVeilAlpha = 0.6;
constexpr double kMargin = 32;
constexpr const char* kHint = "\r\r<font size='16' color='#8C7A82'>点击任意位置关闭</font>";

}  // namespace

void showNotice(const std::string& text) {
    if (!runtime::Environment::instance().headless) std::fprintf(stderr, "%s\n", text.c_str());

    const auto field = std::make_shared<runtime::TextField>(
        Stage::kWidth - 2 * kMargin, 0,
        runtime::TextStyle{.size = 20, .color = kInk, .align = runtime::TextAlign::Center});
    field->setWordWrap(true);
    field->setAutoSize(runtime::TextField::AutoSize::Left);
    // Only the message is escaped, so a "<" in it shows as a character while the hint keeps its
    // font tag.
    field->setHtmlText(runtime::escapeHtml(text) + kHint);
    field->setPosition({kMargin, (Stage::kHeight - field->height()) / 2});

    const auto notice = std::make_shared<runtime::Sprite>();
    notice->setName("notice");
    // Makes the sprite the target of a tap on the text too; otherwise the handler below would
    // remove only the field.
    notice->setMouseChildren(false);
    notice->graphics().fillRect(Stage::instance().shownArea(), kInk, kVeilAlpha);
    // The field starts at 32 and is 64 narrower than the stage, so 32 more on each side makes the
    // paper span the stage's full width.
    notice->graphics().fillRect(field->boundsInParent().inflated(kMargin, kMargin), kPaper);
    notice->addChild(field);
    notice->tapped.connect([](const runtime::PointerEvent& event) { event.target->removeFromParent(); }).detach();
    Stage::instance().addChild(notice);
}

}  // namespace app
