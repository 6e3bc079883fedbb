/*
 * Shows a fixed picture or whatever an image holds at the moment of the call, and turns
 * mouseEnabled off so that its hits fall to the parent.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/Image.h"

namespace runtime {

Bitmap::Bitmap(PictureRef picture) : picture_(std::move(picture)) { setMouseEnabled(false); }

Bitmap::Bitmap(std::shared_ptr<const Image> image) : image_(std::move(image)) { setMouseEnabled(false); }

const PictureRef& Bitmap::picture() const { return image_ ? image_->picture() : picture_; }

Rect Bitmap::contentBounds() const {
    if (!picture()) return {};
    // The box stands in for the picture's bounds only here; drawing heeds the crop alone.
    const Rect box = box_.value_or(picture()->bounds());
    return crop_ ? box.intersection(*crop_) : box;
}

void Bitmap::drawContent(Canvas& canvas, const Paint& paint) const {
    canvas.draw(picture(), crop_ ? paint.clipped(*crop_) : paint);
}

}  // namespace runtime
