#pragma once

#include <memory>
#include <optional>

#include "runtime/display/DisplayObject.h"

namespace runtime {

class Image;

/// Shows a picture, or an image as it changes, always smoothed. The pointer on its box counts as on its parent.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(PictureRef picture = nullptr);
    explicit Bitmap(std::shared_ptr<const Image> image);

    /// What it shows now; may be null.
    const PictureRef& picture() const;
    /// Shows only this part, where it is.
    void setCrop(std::optional<Rect> area) { crop_ = area; }
    /// The box that is measured and hit in place of the picture's, so that a soft shadow counts for neither.
    void setBox(std::optional<Rect> box) { box_ = box; }

protected:
    Rect contentBounds() const override;
    void drawContent(Canvas& canvas, const Paint& paint) const override;

private:
    PictureRef picture_;
    std::shared_ptr<const Image> image_;
    std::optional<Rect> crop_;
    std::optional<Rect> box_;
};

}  // namespace runtime
