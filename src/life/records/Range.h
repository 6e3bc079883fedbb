#pragma once

#include "life/records/Pieces.h"

namespace life {

/// Two numbers joined by "-" in a cell: a range with both ends included, or a pair such as an age and a month.
struct Range {
    /// A part that is missing or no number reads as 0.
    static Range parse(std::string_view text) {
        Pieces pieces(text, '-');
        return {pieces.nextInt(), pieces.nextInt()};
    }

    bool contains(double value) const { return low <= value && value <= high; }

    int low = 0;
    int high = 0;
};

}  // namespace life
