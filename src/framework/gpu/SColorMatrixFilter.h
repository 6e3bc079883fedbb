#pragma once

#include "runtime/display/Filter.h"

namespace framework {

/// Ready-made colour changes for GPU nodes. Each adds to the matrix, and ends by inverting the colours.
struct SColorMatrixFilter : runtime::ColorMatrixFilter {
    void addEffect1() { addPreset(0, 0, 0, -22); }
    void addEffect2() { addPreset(-123, 23, -15, 12); }
    void addG() { addPreset(120, 0, 0, 0); }

private:
    /// The hue is in degrees, saturation and contrast in percent, and brightness in levels of 0 to 255.
    void addPreset(double hueTurn, double moreSaturation, double moreContrast, double moreBrightness) {
        matrix = then(hue(hueTurn))
                     .then(saturation(1 + moreSaturation / 100))
                     .then(contrast(1 + moreContrast / 100))
                     .then(brightness(1 + moreBrightness / 100))
                     .then(inversion())
                     .matrix;
    }
};

}  // namespace framework
