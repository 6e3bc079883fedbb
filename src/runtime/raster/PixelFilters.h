#pragma once

#include "runtime/display/Filter.h"

namespace runtime {

/// Filters the pixels in place. `density` is how many of them there are to a design pixel on each axis.
void applyFilter(Pixels& pixels, const Filter& filter, Point density);
/// Keeps of each pixel as much as the mask, which has the same size, is opaque there.
void applyMask(Pixels& pixels, const Pixels& mask);
/// Puts a border of that colour and width, in pixels, beneath and around everything that is drawn.
void applyOutline(Pixels& pixels, Rgb color, double width);

}  // namespace runtime
