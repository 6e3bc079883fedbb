#pragma once

#include "runtime/display/Canvas.h"

namespace runtime {

/// Paints a canvas over pixels in memory: how snapshots, and objects under a filter or a shaped mask, get theirs.
void composite(Pixels& target, const Canvas& canvas, const Matrix& toPixels);

}  // namespace runtime
