/*
 * Makes noise by summing lattices of random slopes, each finer and weaker than the one before.
 * Red, green and blue each get their own set of octaves, drawn one after another from a single
 * seeded generator, so the order of construction decides the picture that a seed gives. Each pixel
 * then looks up its place, as a share of the width and height, in these sets.
 */
#include "runtime/raster/FractalNoise.h"

#include <cmath>
#include <numbers>

#include "runtime/core/Random.h"
#include "runtime/raster/PixelMath.h"

namespace runtime {
namespace {

/// One octave: a wrapping lattice with a slope of chance at each knot.
class Octave {
public:
    // Knots are stored row by row, the order in which at() indexes them, and each slope has length
    // 1.
    Octave(int columns, int rows, Random& chance) : columns_(columns), rows_(rows) {
        for (int knot = 0; knot < columns * rows; ++knot) {
            const double angle = chance.next() * 2 * std::numbers::pi;
            slopes_.push_back({std::cos(angle), std::sin(angle)});
        }
    }

    /// The place is a share of the whole width and height.
    double at(Point place) const {
        const int column = toInt(place.x * columns_);
        const int row = toInt(place.y * rows_);
        const Point within{place.x * columns_ - column, place.y * rows_ - row};
        // The height that one corner's slope gives at the place: zero at the knot itself, growing
        // with distance along the slope.
        const auto rise = [&](int dx, int dy) {
            // The remainder makes the lattice wrap: with 4 columns, the right neighbour of column
            // 3 is knot 0, which is why opposite edges meet.
            const Point slope = slopes_[(row + dy) % rows_ * columns_ + (column + dx) % columns_];
            return slope.x * (within.x - dx) + slope.y * (within.y - dy);
        };
        // The curve is flat at both ends, so cells join without a crease; t = 0.25 becomes about
        // 0.16.
        const auto blend = [](double from, double to, double t) { return from + (to - from) * t * t * (3 - 2 * t); };
        return blend(blend(rise(0, 0), rise(1, 0), within.x), blend(rise(0, 1), rise(1, 1), within.x), within.y);
    }

private:
    int columns_;
    int rows_;
    std::vector<Point> slopes_;
};

std::vector<Octave> makeOctaves(int width, int height, const Noise& noise, Random& chance) {
    // A whole number of cells is needed for wrapping: width 100 with period 30 gives 3. The size
    // must be at least 1 for the clamp to be valid.
    const auto cells = [](int size, double period) { return std::clamp(toInt(std::round(size / period)), 1, size); };
    std::vector<Octave> octaves;
    int columns = cells(width, noise.periodX);
    int rows = cells(height, noise.periodY);
    for (int i = 0; i < noise.octaves; ++i) {
        octaves.emplace_back(columns, rows, chance);
        // Cells halve in size with each octave but never get smaller than a pixel.
        columns = std::min(2 * columns, width);
        rows = std::min(2 * rows, height);
    }
    return octaves;
}

pixel::Value levelAt(const std::vector<Octave>& octaves, Point place) {
    double sum = 0;
    double weight = 1;
    for (const Octave& octave : octaves) {
        sum += octave.at(place) * weight;
        weight /= 2;
    }
    // Moves the sum from around 0 to around one half: octaves of 0.4 and -0.2 sum to 0.3 and give
    // 0.65. With no octaves the result is an even middle grey.
    return pixel::level((sum + 1) / 2);
}

}  // namespace

Pixels fractalNoise(int width, int height, const Noise& noise) {
    Random chance;
    chance.seed(noise.seed);
    const auto reds = makeOctaves(width, height, noise, chance);
    const auto greens = makeOctaves(width, height, noise, chance);
    const auto blues = makeOctaves(width, height, noise, chance);
    Pixels pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres keep the share strictly between 0 and 1, so the column and row stay
            // inside the lattice.
            const Point place{(x + 0.5) / width, (y + 0.5) / height};
            const pixel::Value red = levelAt(reds, place);
            pixels.row(y)[x] = noise.grey ? pixel::packed(255, red, red, red)
                                          : pixel::packed(255, red, levelAt(greens, place), levelAt(blues, place));
        }
    }
    return pixels;
}

}  // namespace runtime
