#pragma once

#include "runtime/display/Pixels.h"

namespace runtime {

/// The part `area` of the source at another size: averaged where it shrinks, interpolated where it grows.
Pixels resampled(const Pixels& source, const Rect& area, int columns, int rows);

}  // namespace runtime
