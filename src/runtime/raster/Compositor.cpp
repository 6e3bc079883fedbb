/*
 * Paints the strokes of a canvas over pixels in memory, in the order the canvas gives them, so
 * later ones lie on top. A Placement works out which target pixels a stroke touches; a picture or
 * a plain fill then passes through cover(), which applies tint, opacity and blend mode pixel by
 * pixel. A snapped stroke needs no sampling, while for others each pixel centre is taken back
 * through the inverse matrix.
 */
#include "runtime/raster/Compositor.h"

#include <utility>

#include "runtime/raster/PixelMath.h"
#include "runtime/raster/Placement.h"
#include "runtime/raster/RasterCache.h"

namespace runtime {
namespace {

using pixel::Value;

Value blended(Value top, Value bottom, BlendMode blend) {
    if (blend == BlendMode::Add) {
        return pixel::channelwise(top, bottom, [](Value a, Value b) { return std::min<Value>(255, a + b); });
    }
    return pixel::alpha(top) == 255 ? top : pixel::over(top, bottom);
}

/// Blends what `sourceAt` gives for each pixel of the box.
template <class Source>
void cover(Pixels& target, const PixelBox& box, const Paint& paint, Source sourceAt) {
    const Value level = pixel::level(paint.alpha);
    const Value tint = pixel::kOpaque | paint.tint;
    for (int y = box.top; y < box.bottom; ++y) {
        Value* row = target.row(y);
        for (int x = box.left; x < box.right; ++x) {
            Value value = sourceAt(x, y);
            // Colours are premultiplied, so 0 adds nothing in either blend mode and the target
            // pixel can stay as it is.
            if (value == 0) continue;
            if (tint != 0xFFFFFFFF) value = pixel::multiplied(value, tint);
            if (level != 255) value = pixel::scaled(value, level);
            row[x] = blended(value, row[x], paint.blend);
        }
    }
}

// Mixes the four pixels whose centres surround the point. Centres lie at halves: for x = 3.25,
// left is 2 and the share is 0.75, so column 3 weighs three times as much as column 2.
Value interpolated(const Pixels& source, Point at) {
    const double left = std::floor(at.x - 0.5);
    const double top = std::floor(at.y - 0.5);
    // One pixel of margin lets left be -1, where column 0 is mixed with transparency and the
    // picture's edge fades out softly.
    if (!source.area().inflated(1, 1).contains({left, top})) return 0;
    const auto valueAt = [&](int dx, int dy) -> Value {
        const int x = toInt(left) + dx;
        const int y = toInt(top) + dy;
        return x >= 0 && y >= 0 && x < source.width && y < source.height ? source.at(x, y) : 0;
    };
    const Value across = pixel::level(at.x - 0.5 - left);
    return pixel::mixed(pixel::mixed(valueAt(0, 0), valueAt(1, 0), across),
                        pixel::mixed(valueAt(0, 1), valueAt(1, 1), across), pixel::level(at.y - 0.5 - top));
}

void paintFill(Pixels& target, const Stroke& stroke, const Placement& place) {
    // The fill's colour is its tint. It is swapped for white here, or cover() would multiply the
    // colour by itself.
    Paint untinted = stroke.paint;
    const Value color = pixel::kOpaque | std::exchange(untinted.tint, 0xFFFFFF);
    if (place.snapped) {
        cover(target, place.visible, untinted, [color](int, int) { return color; });
    } else if (const auto toLocal = place.matrix.inverse()) {
        // A pixel is filled wholly or not at all, by whether its centre falls inside the area. A
        // matrix without an inverse paints nothing.
        cover(target, place.visible, untinted, [&](int x, int y) {
            return stroke.area.contains(toLocal->apply(Point{x + 0.5, y + 0.5})) ? color : 0;
        });
    }
}

void paintPicture(Pixels& target, const Stroke& stroke, const Placement& place) {
    const auto source = RasterCache::instance().pixels(stroke.picture, place.columns, place.rows);
    const Pixels& pixels = *source;
    if (place.snapped) {
        // Offsets count from the whole box, not its visible part: with box.left at -10, target
        // column 0 reads source column 10. There is no range check, so the visible part must lie
        // within the box.
        cover(target, place.visible, stroke.paint,
              [&pixels, box = place.box](int x, int y) { return pixels.at(x - box.left, y - box.top); });
    } else if (const auto toLocal = place.matrix.inverse()) {
        const Matrix toSource = toLocal->then(Matrix::fitting(stroke.area, pixels.area()));
        cover(target, place.visible, stroke.paint, [&](int x, int y) {
            return interpolated(pixels, toSource.apply(Point{x + 0.5, y + 0.5}));
        });
    }
}

}  // namespace

void composite(Pixels& target, const Canvas& canvas, const Matrix& toPixels) {
    for (const Stroke& stroke : canvas.strokes()) {
        const Placement place(stroke, toPixels, PixelBox::of(target));
        // Leaving here also spares asking the cache for a picture that would not be seen.
        if (place.visible.empty()) continue;
        if (stroke.picture) {
            paintPicture(target, stroke, place);
        } else {
            paintFill(target, stroke, place);
        }
    }
}

}  // namespace runtime
