/*
 * Draws a line of text in its box with an installed bitmap font, looked up by name at each draw,
 * or else through a text field.
 */
#include "runtime/scene/SceneText.h"

#include "runtime/scene/BitmapFont.h"
#include "runtime/text/TextField.h"

namespace runtime {

void SceneText::drawContent(Canvas& canvas, const Paint& paint) const {
    const BitmapFont* const font = BitmapFont::find(fontName);
    if (!font) return drawInOwnFont(canvas, paint);
    // Size 16 in a font drawn at 32 gives 0.5. The font centres on the origin, which is therefore
    // moved to the box's centre.
    const double scale = fontSize == kNativeSize ? 1 : fontSize / font->size();
    Paint centred = paint.nested({scale, 0, 0, scale, box_.centre().x, box_.centre().y});
    centred.tint = color;
    font->draw(text, canvas, centred);
}

void SceneText::drawInOwnFont(Canvas& canvas, const Paint& paint) const {
    TextStyle style{.color = color, .bold = bold, .align = TextAlign::Center, .verticalAlign = VerticalAlign::Middle};
    if (fontSize != kNativeSize) style.size = fontSize;
    if (!field_) field_ = std::make_shared<TextField>(box_.width, box_.height);
    field_->setStyle(style);
    field_->setText(text);
    field_->draw(canvas, paint);
}

}  // namespace runtime
