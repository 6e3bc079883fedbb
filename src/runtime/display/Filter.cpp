/*
 * Builds and chains colour matrices, and wraps a picture so that filters run on its pixels.
 * filtered() returns early if no filter has an effect; otherwise it pads the picture by the room
 * the filters need and wraps it in a FilteredPicture. That object just holds the source and the
 * filters; the filtering itself happens in rasterize(), at whatever size is asked for.
 */
#include "runtime/display/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/Canvas.h"
#include "runtime/raster/PixelFilters.h"
#include "runtime/raster/RasterCache.h"

namespace runtime {
namespace {

constexpr int kColumns = 5;
constexpr int kOffsetColumn = 4;
constexpr int kColorRows = 3;
constexpr std::array<double, kColorRows> kLuminance = {0.2126, 0.7152, 0.0722};

/// How far a filter draws beyond what it is given.
Point reachOf(const Filter& filter) {
    // Each pass adds half the blur size on either side: blurX 6 at High quality reaches 6 * 3 / 2
    // = 9. Negative sizes count as zero.
    const auto spread = [](const auto& blur) {
        return Point{std::max(blur.blurX, 0.0), std::max(blur.blurY, 0.0)} * (static_cast<int>(blur.quality) / 2.0);
    };
    if (const auto* blur = std::get_if<BlurFilter>(&filter)) return spread(*blur);
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) return spread(*glow);
    return {};
}

/// Another picture, seen through filters.
class FilteredPicture : public Picture {
public:
    FilteredPicture(PictureRef source, Filters filters)
        : Picture(source->bounds()), source_(std::move(source)), filters_(std::move(filters)) {}

    Pixels rasterize(int columns, int rows) const override {
        // This copies the cached pixels, since applyFilter() changes its argument in place.
        Pixels pixels = *RasterCache::instance().pixels(source_, columns, rows);
        // The last argument is pixels per unit on each axis: 200 columns for a width of 100 give
        // 2.
        for (const Filter& filter : filters_) applyFilter(pixels, filter, {columns / width(), rows / height()});
        return pixels;
    }

private:
    PictureRef source_;
    Filters filters_;
};

}  // namespace

ColorMatrixFilter ColorMatrixFilter::colorize(Rgb color, double amount) {
    ColorMatrixFilter filter;
    for (int row = 0; row < kColorRows; ++row) {
        const double level = ((color >> (16 - 8 * row)) & 0xFF) / 255.0;
        for (int column = 0; column < kColorRows; ++column) {
            // The luminance weights give the tinted part, and the diagonal keeps 1 - amount of the
            // old colour. White at amount 0.5 makes red's own cell 0.5 * 0.2126 + 0.5 = 0.6063.
            filter.matrix[row * kColumns + column] =
                amount * level * kLuminance[column] + (row == column ? 1 - amount : 0);
        }
    }
    return filter;
}

ColorMatrixFilter ColorMatrixFilter::brightness(double level) {
    ColorMatrixFilter filter;
    for (int row = 0; row < kColorRows; ++row) filter.matrix[row * kColumns + kOffsetColumn] = (level - 1) * 100;
    return filter;
}

ColorMatrixFilter ColorMatrixFilter::threshold(double level) {
    constexpr double kSteepness = 256;
    ColorMatrixFilter filter;
    for (int row = 0; row < kColorRows; ++row) {
        for (int column = 0; column < kColorRows; ++column) {
            // With the offset below, a colour becomes 256 * (luminance - level). The step from 0
            // to full is therefore one level wide: at level 128, a luminance of 129 already gives
            // 256.
            filter.matrix[row * kColumns + column] = kLuminance[column] * kSteepness;
        }
        filter.matrix[row * kColumns + kOffsetColumn] = -kSteepness * level;
    }
    return filter;
}

ColorMatrixFilter ColorMatrixFilter::hue(double degrees) {
    constexpr double kThirdOfATurn = 120;
    ColorMatrixFilter filter;
    for (int row = 0; row < kColorRows; ++row) {
        for (int column = 0; column < kColorRows; ++column) {
            const double apart = (degrees - (row - column) * kThirdOfATurn) * std::numbers::pi / 180;
            // The three weights of a row sum to 1, so greys stay as they are. At 120 degrees the
            // cell in row 1, column 0 is (1 + 2 * cos 0) / 3 = 1, which moves red into green.
            filter.matrix[row * kColumns + column] = (1 + 2 * std::cos(apart)) / kColorRows;
        }
    }
    return filter;
}

ColorMatrixFilter ColorMatrixFilter::contrast(double level) {
    constexpr double kMiddleGrey = 127.5;
    ColorMatrixFilter filter;
    for (int row = 0; row < kColorRows; ++row) {
        filter.matrix[row * kColumns + row] = level;
        // This offset keeps 127.5 fixed. At level -1 it is 255, so a value v becomes 255 - v.
        filter.matrix[row * kColumns + kOffsetColumn] = kMiddleGrey * (1 - level);
    }
    return filter;
}

ColorMatrixFilter ColorMatrixFilter::then(const ColorMatrixFilter& next) const {
    ColorMatrixFilter both;
    for (int cell = 0; cell < static_cast<int>(matrix.size()); ++cell) {
        const int column = cell % kColumns;
        const int rowStart = cell - column;
        // A fifth row of 0, 0, 0, 0, 1 is implied, so only the offset column takes over the offset
        // of `next`. Order matters: brightness(1.5).then(contrast(2)) has the offset 50 * 2 -
        // 127.5 = -27.5, the reverse -127.5 + 50 = -77.5.
        double sum = column == kOffsetColumn ? next.matrix[cell] : 0;
        for (int i = 0; i < kOffsetColumn; ++i) sum += next.matrix[rowStart + i] * matrix[i * kColumns + column];
        both.matrix[cell] = sum;
    }
    return both;
}

bool hasEffect(const Filter& filter) {
    if (const auto* blur = std::get_if<BlurFilter>(&filter)) return blur->blurX > 0 || blur->blurY > 0;
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) return glow->alpha > 0 && glow->strength > 0;
    if (const auto* colors = std::get_if<ColorMatrixFilter>(&filter)) return *colors != ColorMatrixFilter{};
    // std::get throws for any other alternative, so a new kind of filter needs its own branch
    // above.
    return std::get<DisplacementFilter>(filter).map != nullptr;
}

PictureRef filtered(PictureRef picture, const Filters& filters) {
    if (!picture || std::ranges::none_of(filters, hasEffect)) return picture;
    Point reach;
    // Reaches add up, because a later filter spreads what an earlier one has already spread.
    for (const Filter& filter : filters) reach = reach + reachOf(filter);
    if (reach != Point{}) {
        Canvas padded;
        padded.draw(picture, {});
        // The larger bounds give the filters empty room to draw into; whole numbers keep the edges
        // off fractions of a unit.
        picture = padded.toPicture(picture->bounds().inflated(reach.x, reach.y).roundedOut());
    }
    return std::make_shared<FilteredPicture>(std::move(picture), filters);
}

}  // namespace runtime
