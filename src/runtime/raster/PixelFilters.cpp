/*
 * Changes premultiplied pixels in place: blur, glow, colour matrix and displacement through
 * applyFilter(), which picks the apply() overload for the filter held, and masks and outlines
 * through functions of their own. Glow is built on blur, and blur on repeated passes over single
 * rows and columns. The buffer never grows, so whatever spreads past its edge is lost and the
 * caller must leave room around the drawing. Steps that read neighbouring pixels work from a copy
 * or gather their result apart, since the pixels are being overwritten.
 */
#include "runtime/raster/PixelFilters.h"

#include <array>
#include <cmath>

#include "runtime/raster/PixelMath.h"

namespace runtime {
namespace {

using pixel::Value;

/// One pass of a box blur `size` pixels wide along a line whose pixels lie `stride` apart. Beyond the ends all is
/// transparent.
void blurLine(Value* line, int count, std::ptrdiff_t stride, double size, std::vector<Value>& copy) {
    constexpr int kWhole = 256;
    // Needs a size of at least 1, which the caller's check ensures. A reach beyond the line's
    // length would only take in more transparency, so it is capped, which also bounds the padding.
    const double reach = std::min((size - 1) / 2, static_cast<double>(count));
    const int radius = toInt(reach);
    // The two pixels just outside the box count in part, so that a tweened blur grows smoothly.
    const std::uint64_t rim = toInt((reach - radius) * kWhole);
    // Weights are in 256ths: size 6 gives reach 2.5, radius 2 and rim 128, so the total is 5 * 256
    // + 2 * 128 = 1536, or 6 whole pixels.
    const std::uint64_t total = (2 * radius + 1) * kWhole + 2 * rim;
    // Rounded up, this lets a multiplication and a shift stand in for a division per channel. The
    // cap at 255 below catches any excess from the rounding.
    const std::uint64_t reciprocal = ((std::uint64_t{1} << 32) + total - 1) / total;

    // There are radius + 1 transparent pixels at each end, so the window and its rims never leave
    // the copy. Pixel i sits at i + radius + 1.
    copy.assign(count + 2 * radius + 2, 0);
    for (int i = 0; i < count; ++i) copy[i + radius + 1] = line[i * stride];
    const auto part = [&copy](int at, int channel) { return (copy[at] >> (8 * channel)) & 0xFF; };
    std::array<std::uint64_t, 4> sums{};
    // Starts with the window of pixel 0, without its rims, which are at indexes 0 and 2 * radius +
    // 2.
    for (int i = 1; i <= 2 * radius + 1; ++i) {
        for (int channel = 0; channel < 4; ++channel) sums[channel] += part(i, channel);
    }
    for (int i = 0; i < count; ++i) {
        Value mean = 0;
        for (int channel = 0; channel < 4; ++channel) {
            const Value ahead = part(i + 2 * radius + 2, channel);
            // Half the total is added so that the mean rounds to the nearest value.
            const std::uint64_t sum = sums[channel] * kWhole + (part(i, channel) + ahead) * rim + total / 2;
            mean |= static_cast<Value>(std::min<std::uint64_t>(255, sum * reciprocal >> 32)) << (8 * channel);
            // Slides the window one pixel on, so the cost per pixel does not depend on the blur's
            // size.
            sums[channel] = sums[channel] + ahead - part(i + 1, channel);
        }
        line[i * stride] = mean;
    }
}

void apply(Pixels& pixels, const BlurFilter& blur, Point density) {
    const Point size{blur.blurX * density.x, blur.blurY * density.y};
    std::vector<Value> copy;
    // Each pass blurs the result of the last, which turns the box shape into a smoother falloff.
    // An axis whose size is 1 pixel or less is left alone.
    for (int pass = 0; pass < static_cast<int>(blur.quality); ++pass) {
        for (int y = 0; size.x > 1 && y < pixels.height; ++y) blurLine(pixels.row(y), pixels.width, 1, size.x, copy);
        for (int x = 0; size.y > 1 && x < pixels.width; ++x) {
            blurLine(pixels.row(0) + x, pixels.height, pixels.width, size.y, copy);
        }
    }
}

void apply(Pixels& pixels, const GlowFilter& glow, Point density) {
    Pixels halo = pixels;
    apply(halo, BlurFilter{glow.blurX, glow.blurY, glow.quality}, density);
    // Only the alpha of the blurred copy matters, so the colour for each of its 256 levels is
    // worked out once. Strength is capped before alpha applies: strength 2 at level 128 reaches 1,
    // and with alpha 0.5 ends at 0.5.
    std::array<Value, 256> shades{};
    for (std::size_t level = 0; level < shades.size(); ++level) {
        shades[level] =
            pixel::of(glow.color, std::min(1.0, glow.strength * static_cast<double>(level) / 255) * glow.alpha);
    }
    for (std::size_t i = 0; i < pixels.data.size(); ++i) {
        // The picture goes on top, so the halo shows only where the picture is not opaque.
        pixels.data[i] = pixel::over(pixels.data[i], shades[pixel::alpha(halo.data[i])]);
    }
}

void apply(Pixels& pixels, const ColorMatrixFilter& filter, Point) {
    for (Value& value : pixels.data) {
        // A fully transparent pixel stays so, even if the matrix has an offset for alpha.
        if (value == 0) continue;
        const Value plain = pixel::straight(value);
        // Each output channel takes five numbers: four factors and an offset on the scale of 0 to
        // 255. The rows start at 0 for red, 5 for green, 10 for blue and 15 for alpha, and apply
        // to colours that are not premultiplied.
        const auto row = [&](int first) {
            const double* m = &filter.matrix[first];
            return pixel::channel(m[0] * pixel::red(plain) + m[1] * pixel::green(plain) + m[2] * pixel::blue(plain) +
                                  m[3] * pixel::alpha(plain) + m[4]);
        };
        value = pixel::premultiplied(pixel::packed(row(15), row(0), row(5), row(10)));
    }
}

Value channelOf(Value value, ColorChannel channel) {
    switch (channel) {
        case ColorChannel::Red: return pixel::red(value);
        case ColorChannel::Green: return pixel::green(value);
        case ColorChannel::Blue: return pixel::blue(value);
        case ColorChannel::Alpha: break;
    }
    return pixel::alpha(value);
}

void apply(Pixels& pixels, const DisplacementFilter& filter, Point density) {
    // The map is drawn at the density of the pixels, so that its pixel (x, y) steers the pixel at
    // the same place, counted from the top left corner. Pixels beyond the map keep their values.
    const Pixels map = filter.map->rasterize(std::max(1, toInt(std::round(filter.map->width() * density.x))),
                                             std::max(1, toInt(std::round(filter.map->height() * density.y))));
    const Pixels source = pixels;
    for (int y = 0; y < std::min(pixels.height, map.height); ++y) {
        for (int x = 0; x < std::min(pixels.width, map.width); ++x) {
            const Value steer = pixel::straight(map.at(x, y));
            // Channel value 128 means no shift. With 192, scaleX 40 and density 2, the pixel is
            // fetched from 64 / 256 * 40 * 2 = 20 pixels further right.
            const Point from{x + 0.5 + (channelOf(steer, filter.channelX) - 128.0) / 256 * filter.scaleX * density.x,
                             y + 0.5 + (channelOf(steer, filter.channelY) - 128.0) / 256 * filter.scaleY * density.y};
            pixels.row(y)[x] = source.area().contains(from) ? source.at(toInt(from.x), toInt(from.y)) : 0;
        }
    }
}

}  // namespace

void applyFilter(Pixels& pixels, const Filter& filter, Point density) {
    // A new kind of filter in the variant needs its own apply() overload, or this will not
    // compile.
    if (hasEffect(filter)) std::visit([&](const auto& each) { apply(pixels, each, density); }, filter);
}

void applyMask(Pixels& pixels, const Pixels& mask) {
    for (std::size_t i = 0; i < pixels.data.size(); ++i) {
        pixels.data[i] = pixel::scaled(pixels.data[i], pixel::alpha(mask.data[i]));
    }
}

void applyOutline(Pixels& pixels, Rgb color, double width) {
    const int reach = toInt(std::ceil(width));
    std::vector<std::uint8_t> border(pixels.data.size());
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The border fades over its last pixel: at width 2, a neighbour at distance 2 counts
            // in full, and a diagonal one at 2.83 with about 0.17.
            const Value weight = pixel::level(width + 1 - std::hypot(dx, dy));
            if (weight == 0) continue;
            // The limits keep both y and y + dy inside the picture, also for negative offsets.
            for (int y = std::max(0, -dy); y < std::min(pixels.height, pixels.height - dy); ++y) {
                const Value* from = pixels.row(y + dy);
                std::uint8_t* to = &border[static_cast<std::size_t>(y) * pixels.width];
                for (int x = std::max(0, -dx); x < std::min(pixels.width, pixels.width - dx); ++x) {
                    // The strongest neighbour wins. Adding them up would thicken soft edges where
                    // many neighbours overlap.
                    to[x] = std::max(to[x], static_cast<std::uint8_t>(pixel::alpha(from[x + dx]) * weight / 255));
                }
            }
        }
    }
    for (std::size_t i = 0; i < pixels.data.size(); ++i) {
        pixels.data[i] = pixel::over(pixels.data[i], pixel::scaled(pixel::kOpaque | color, border[i]));
    }
}

}  // namespace runtime
