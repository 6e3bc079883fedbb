#pragma once

#include "runtime/display/Image.h"

namespace runtime {

/// Opaque gradient noise of several octaves, whose opposite edges meet without a seam.
Pixels fractalNoise(int width, int height, const Noise& noise);

}  // namespace runtime
