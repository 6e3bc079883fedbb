/*
 * Styles one text field, taken from a library clip or made on the spot. Size and centring pass
 * through settings shared by the text views, whereas colours and borders stay with the single
 * view.
 */
#include "framework/views/TextView.h"

namespace framework {

using runtime::TextField;

TextView::TextView(std::string_view className) {
    if (settings().isEmbedFonts) {
        field_ = share(addView(className)->getTxt("txt"));
    } else {
        field_ = std::make_shared<TextField>();
        body().addChild(field_);
    }
}

// A background or border that the field already has is kept.
void TextView::setInputType() {
    txt().setEditable(true);
    if (!txt().background()) txt().setBackground(0xFFFFFF);
    if (!txt().border()) txt().setBorder(borderColor_);
}

// Works in either order with setInputType(): an existing border is recoloured now, otherwise the
// colour waits for that call.
void TextView::setBackground() {
    borderColor_ = 0xFF8000;
    if (txt().border()) txt().setBorder(borderColor_);
}

void TextView::setGlowFilter() {
    txt().setFilters({runtime::GlowFilter{
        .color = 0x000000, .blurX = 3, .blurY = 3, .strength = 10, .quality = runtime::FilterQuality::High}});
}

void TextView::onCenter() {
    txt().setAutoSize(TextField::AutoSize::Center);
    settings().myTextFormat.centred = true;
    applyTextFormat();
}

void TextView::onRight() { txt().setAutoSize(TextField::AutoSize::Right); }

void TextView::onLeft() { txt().setAutoSize(TextField::AutoSize::Left); }

void TextView::setSize(double size) {
    settings().myTextFormat.size = size;
    applyTextFormat();
}

// Applies the shared format, not just the latest change: after onCenter() on one view, setSize(14)
// on another centres that one too. A size that was never set leaves the field's own.
void TextView::applyTextFormat() {
    const Settings::TextFormat& format = settings().myTextFormat;
    runtime::TextStyle style = txt().style();
    style.size = format.size.value_or(style.size);
    if (format.centred) style.align = runtime::TextAlign::Center;
    txt().setStyle(style);
}

}  // namespace framework
