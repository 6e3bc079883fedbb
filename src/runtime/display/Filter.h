#pragma once

#include <array>
#include <variant>
#include <vector>

#include "runtime/display/Picture.h"

namespace runtime {

/// How many times a blur is repeated; more passes are smoother and spread further.
enum class FilterQuality { Low = 1, Medium = 2, High = 3 };

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    FilterQuality quality = FilterQuality::Low;

    bool operator==(const BlurFilter&) const = default;
};

/// A blurred silhouette in one colour beneath the object; a high strength makes it an outline.
struct GlowFilter {
    Rgb color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    FilterQuality quality = FilterQuality::Low;

    bool operator==(const GlowFilter&) const = default;
};

/// Rows R, G, B, A; columns r, g, b, a and an offset on the scale of 0 to 255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Each pixel takes `color` at its own luminance, mixed in by `amount`; white gives grey.
    static ColorMatrixFilter colorize(Rgb color, double amount = 1);
    /// 1 changes nothing; each whole step adds 100 to the three colours.
    static ColorMatrixFilter brightness(double level);
    /// White where the luminance is above `level` (0 to 255), black elsewhere.
    static ColorMatrixFilter threshold(double level);
    /// Turns every colour about the grey axis: 120 degrees take red to green.
    static ColorMatrixFilter hue(double degrees);
    /// 1 changes nothing and 0 gives grey.
    static ColorMatrixFilter saturation(double level) { return colorize(0xFFFFFF, 1 - level); }
    /// Multiplies each colour's distance from the middle grey.
    static ColorMatrixFilter contrast(double level);
    static ColorMatrixFilter inversion() { return contrast(-1); }

    bool operator==(const ColorMatrixFilter&) const = default;
    /// This matrix followed by `next`.
    ColorMatrixFilter then(const ColorMatrixFilter& next) const;
};

enum class ColorChannel { Red, Green, Blue, Alpha };

/// Takes each pixel from (channel - 128) / 256 x scale away, reading the channels from the same place of `map`.
/// What would come from outside is transparent.
struct DisplacementFilter {
    PictureRef map;
    ColorChannel channelX = ColorChannel::Red;
    ColorChannel channelY = ColorChannel::Green;
    double scaleX = 0;
    double scaleY = 0;

    bool operator==(const DisplacementFilter&) const = default;
};

using Filter = std::variant<BlurFilter, GlowFilter, ColorMatrixFilter, DisplacementFilter>;
using Filters = std::vector<Filter>;

/// False for a filter that leaves everything as it is, such as a transparent glow.
bool hasEffect(const Filter& filter);
/// The picture as seen through the filters, in their order.
PictureRef filtered(PictureRef picture, const Filters& filters);

}  // namespace runtime
