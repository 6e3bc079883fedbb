/*
 * Records drawing as a list of strokes, which can itself become a picture that is rasterized on
 * demand. Both draw() and fill() end in add(), which drops strokes that cannot show, while Paint
 * carries placement, alpha and clip from an outer object to an inner one.
 */
#include "runtime/display/Canvas.h"

#include <algorithm>
#include <cmath>

#include "runtime/raster/Compositor.h"

namespace runtime {
namespace {

/// A list of strokes that is painted only when it is seen.
class RecordedPicture : public Picture {
public:
    RecordedPicture(Canvas canvas, const Rect& bounds) : Picture(bounds), canvas_(std::move(canvas)) {}

    Pixels rasterize(int columns, int rows) const override {
        Pixels pixels(columns, rows);
        composite(pixels, canvas_, Matrix::fitting(bounds(), pixels.area()));
        return pixels;
    }

private:
    Canvas canvas_;
};

}  // namespace

Paint Paint::nested(const Matrix& local, double localAlpha) const {
    Paint inner = *this;
    inner.matrix = local.then(matrix);
    // Only the local factor is clamped, so a tween that overshoots to 1.2 counts as 1.
    inner.alpha *= std::clamp(localAlpha, 0.0, 1.0);
    return inner;
}

Paint Paint::clipped(const Rect& area) const {
    Paint inner = *this;
    // Clips are kept in canvas coordinates, so the area is mapped before it meets the clip already
    // there.
    const Rect mapped = matrix.apply(area);
    inner.clip = clip ? clip->intersection(mapped) : mapped;
    return inner;
}

Rect Stroke::extent() const {
    const Rect mapped = paint.matrix.apply(area);
    return paint.clip ? mapped.intersection(*paint.clip) : mapped;
}

void Canvas::draw(PictureRef picture, const Paint& paint) {
    if (!picture) return;
    // Read first, because the move below empties the pointer.
    const Rect area = picture->bounds();
    add({std::move(picture), area, paint});
}

void Canvas::fill(const Rect& area, Rgb color, const Paint& paint) {
    Stroke stroke{nullptr, area, paint};
    stroke.paint.tint = color;
    add(std::move(stroke));
}

void Canvas::add(Stroke stroke) {
    // Written as a negation so that an alpha of NaN is dropped as well.
    if (!(stroke.paint.alpha > 0) || stroke.area.empty()) return;
    const Rect mapped = stroke.paint.matrix.apply(stroke.area);
    // One sum tests both edges, since an infinite or NaN edge makes it non-finite.
    if (!std::isfinite(mapped.right() + mapped.bottom()) || stroke.extent().empty()) return;
    strokes_.push_back(std::move(stroke));
}

Rect Canvas::extent() const {
    Rect all;
    for (const Stroke& stroke : strokes_) all = all.united(stroke.extent());
    return all;
}

PictureRef Canvas::toPicture(const Rect& bounds) const { return std::make_shared<RecordedPicture>(*this, bounds); }

}  // namespace runtime
