/*
 * Maps a stroke's area through its paint's matrix and toPixels, picks the raster size of a
 * picture, rounds the result to a box of whole pixels and cuts that down to the limit and the
 * clip.
 */
#include "runtime/raster/Placement.h"

namespace runtime {
namespace {

constexpr int kLargestRaster = 4096;

// Rounded up, so that pictures that touch leave no seam.
int pixelsFor(double length) {
    // Keeps rounding noise from adding a pixel: 100.005 gives 100, while 100.2 gives 101.
    constexpr double kTolerance = 0.01;
    return std::max(1, toInt(std::ceil(length - kTolerance)));
}

}  // namespace

Placement::Placement(const Stroke& stroke, const Matrix& toPixels, const PixelBox& limit)
    : matrix(stroke.paint.matrix.then(toPixels)) {
    const Rect extent = matrix.apply(stroke.area);
    if (stroke.picture) {
        columns = pixelsFor(stroke.area.width * std::hypot(matrix.a, matrix.b));
        rows = pixelsFor(stroke.area.height * std::hypot(matrix.c, matrix.d));
        // Has to see the sizes before they are cut down to kLargestRaster below, or a huge picture
        // would pass as snapped.
        snapped = matrix.isUpright() && matrix.a > 0 && matrix.d > 0 && std::max(columns, rows) <= kLargestRaster;
        columns = std::min(columns, kLargestRaster);
        rows = std::min(rows, kLargestRaster);
    } else {
        snapped = matrix.isUpright();
    }

    box = PixelBox::nearest(snapped ? extent : extent.roundedOut());
    if (snapped && stroke.picture) box = {box.left, box.top, box.left + columns, box.top + rows};
    visible = box.intersection(limit);
    if (stroke.paint.clip) visible = visible.intersection(PixelBox::nearest(toPixels.apply(*stroke.paint.clip)));
}

}  // namespace runtime
