#pragma once

#include <vector>

#include "runtime/display/Pixels.h"

namespace runtime {

/// The part `area` of the source at another size: averaged where it shrinks, interpolated where it grows.
Pixels resampled(const Pixels& source, const Rect& area, int columns, int rows);

/// The pixels that resampled() makes of a whole source, made from its rows as they come from the top, so that only the
/// few rows that the next output rows need are ever held.
class RowResampler {
public:
    /// Both sizes are more than 0.
    RowResampler(int sourceWidth, int sourceHeight, int columns, int rows);
    ~RowResampler();

    /// The room for the next source row, which add() then takes.
    std::uint32_t* nextRow();
    void add();
    /// What the rows made; complete once every source row has been added.
    Pixels take() { return std::move(result_); }

    struct Footprint;
    struct Sum;

private:
    void makeRow(int y);

    int sourceWidth_;
    std::vector<Footprint> across_;
    std::vector<Footprint> down_;
    /// The source rows that are held, each at its row number modulo their count.
    std::vector<std::uint32_t> held_;
    std::vector<Sum> line_;
    int heldRows_ = 0;
    int added_ = 0;
    int made_ = 0;
    Pixels result_;
};

}  // namespace runtime
