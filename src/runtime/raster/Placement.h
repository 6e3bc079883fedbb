#pragma once

#include "runtime/display/Canvas.h"
#include "runtime/raster/PixelBox.h"

namespace runtime {

/// Where a stroke lands on a grid of pixels. An upright picture is snapped to the grid at a size that does not depend
/// on its position, so that one raster of it serves, pixel for pixel, wherever it moves.
struct Placement {
    /// `toPixels` maps the canvas onto the grid, of which only `limit` is of interest.
    Placement(const Stroke& stroke, const Matrix& toPixels, const PixelBox& limit);

    /// The size to rasterise the picture at.
    int columns = 1;
    int rows = 1;
    /// From the stroke's own coordinates to the grid, unsnapped.
    Matrix matrix;
    /// Whether the stroke is exactly `box`: an upright fill, or a picture that is neither turned, mirrored nor huge.
    bool snapped = false;
    PixelBox box;
    /// The part of the box inside the clip and the limit.
    PixelBox visible;
};

}  // namespace runtime
