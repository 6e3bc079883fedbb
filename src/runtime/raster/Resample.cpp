/*
 * Resizes pixels by weighted sums, first down the columns and then along the row. footprints()
 * works out for one axis which source pixels go into an output pixel and with what weights, and
 * makeRow() applies them. resampled() has the whole source at hand, while RowResampler keeps a
 * ring of source rows and makes output rows as soon as nextRow() and add() have brought in enough.
 */
#include "runtime/raster/Resample.h"

#include "runtime/raster/PixelBox.h"
#include "runtime/raster/PixelMath.h"

namespace runtime {
namespace {

/// The weights of one output pixel add up to this, which lets two channels be summed in one 32-bit word.
constexpr int kWhole = 256;
constexpr std::uint32_t kPair = 0x00FF00FF;

}  // namespace

/// The source pixels along one axis that make up one output pixel.
struct RowResampler::Footprint {
    int first = 0;
    std::vector<std::uint32_t> weights;

    int last() const { return first + static_cast<int>(weights.size()) - 1; }
};

/// A weighted sum of pixels.
struct RowResampler::Sum {
    // Starts at a half (128 of 256) in both lanes, so that mean() rounds. With weights that add up
    // to 256 a lane reaches at most 255 * 256 + 128 = 65408, which does not spill into its
    // neighbour.
    std::uint32_t low = 0x00800080;
    std::uint32_t high = 0x00800080;

    void add(pixel::Value value, std::uint32_t weight) {
        low += (value & kPair) * weight;
        high += ((value >> 8) & kPair) * weight;
    }
    pixel::Value mean() const { return ((low >> 8) & kPair) | (high & ~kPair); }
};

namespace {

using Footprint = RowResampler::Footprint;
using Sum = RowResampler::Sum;

// Shrinking 4 pixels to 2 gives a step of 2 and weights of 128 and 128. Growing 2 pixels to 4
// gives a step of 0.5 but a window still one pixel wide: output 1 starts at 0.25 and takes 192 of
// pixel 0 and 64 of pixel 1.
std::vector<Footprint> footprints(double start, double length, int sourceSize, int count) {
    const double step = length / count;
    const double reach = std::max(1.0, step) / 2;
    const int lowest = std::clamp(toInt(std::floor(start)), 0, sourceSize - 1);
    const int highest = std::clamp(toInt(std::ceil(start + length)) - 1, lowest, sourceSize - 1);
    std::vector<Footprint> all(count);
    for (int i = 0; i < count; ++i) {
        const double from = start + (i + 0.5) * step - reach;
        Footprint& footprint = all[i];
        footprint.first = std::clamp(toInt(std::floor(from)), lowest, highest);
        for (int source = footprint.first, given = 0; given < kWhole; ++source) {
            // Rounds the running total and not the single weight, so that the weights add up to
            // exactly 256. The last usable pixel takes all that remains, which also ends the loop
            // at the edge.
            const int upToHere = source == highest
                                     ? kWhole
                                     : std::clamp(toInt((source + 1 - from) / (2 * reach) * kWhole + 0.5), 0, kWhole);
            footprint.weights.push_back(upToHere - given);
            given = upToHere;
        }
    }
    return all;
}

/// One output row of the source rows that `rowAt` gives.
template <class Rows>
void makeRow(const Footprint& down, const std::vector<Footprint>& across, Rows rowAt, std::vector<Sum>& line,
             pixel::Value* to) {
    // Footprints run from left to right, so the first and the last one bound the columns that have
    // to be summed.
    const int left = across.front().first;
    const int span = across.back().last() + 1 - left;
    line.assign(span, {});
    int sourceY = down.first;
    for (const std::uint32_t weight : down.weights) {
        const pixel::Value* from = rowAt(sourceY++) + left;
        for (int x = 0; x < span; ++x) line[x].add(from[x], weight);
    }
    for (const Footprint& footprint : across) {
        Sum sum;
        const Sum* from = &line[footprint.first - left];
        for (const std::uint32_t weight : footprint.weights) sum.add((from++)->mean(), weight);
        *to++ = sum.mean();
    }
}

}  // namespace

Pixels resampled(const Pixels& source, const Rect& area, int columns, int rows) {
    if (area == source.area() && columns == source.width && rows == source.height) return source;
    Pixels result(columns, rows);
    // Without a pixel on an axis footprints() would have no range to clamp to.
    if (source.empty() || result.empty()) return result;

    const auto across = footprints(area.x, area.width, source.width, columns);
    const auto down = footprints(area.y, area.height, source.height, rows);
    std::vector<Sum> line;
    for (int y = 0; y < rows; ++y) {
        makeRow(
            down[y], across, [&](int sourceY) { return source.row(sourceY); }, line, result.row(y));
    }
    return result;
}

RowResampler::RowResampler(int sourceWidth, int sourceHeight, int columns, int rows)
    : sourceWidth_(sourceWidth),
      across_(footprints(0, sourceWidth, sourceWidth, columns)),
      down_(footprints(0, sourceHeight, sourceHeight, rows)),
      result_(columns, rows) {
    // An output row is made once its last source row is in, and the rows from its first one on are still held then.
    int lastIn = 0;
    for (const Footprint& footprint : down_) {
        lastIn = std::max(lastIn, footprint.last());
        // Four rows made into two have the footprints 0 to 1 and 2 to 3, so two rows are held and
        // row 2 takes the place of row 0, which is used up by then.
        heldRows_ = std::max(heldRows_, lastIn - footprint.first + 1);
    }
    held_.resize(static_cast<std::size_t>(heldRows_) * sourceWidth_);
}

// Defined here, where Footprint and Sum are complete types.
RowResampler::~RowResampler() = default;

// Gives the same room again until add() is called.
std::uint32_t* RowResampler::nextRow() {
    return held_.data() + static_cast<std::size_t>(added_ % heldRows_) * sourceWidth_;
}

void RowResampler::add() {
    ++added_;
    while (made_ < result_.height && down_[made_].last() < added_) makeRow(made_++);
}

void RowResampler::makeRow(int y) {
    // The qualified name is needed because the member hides the free function.
    runtime::makeRow(
        down_[y], across_,
        [this](int sourceY) { return held_.data() + static_cast<std::size_t>(sourceY % heldRows_) * sourceWidth_; },
        line_, result_.row(y));
}

}  // namespace runtime
