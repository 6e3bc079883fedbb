#pragma once

#include "life/records/Fwd.h"

namespace autoplay {

/// The rows of a record's sheet that pass the test.
template <class Record, class Test>
life::IdList rowsWhere(Test passes) {
    life::IdList ids;
    for (int row = 1, rows = Record(0).getRows(); row < rows; ++row) {
        if (passes(Record(row))) ids.push_back(row);
    }
    return ids;
}

}  // namespace autoplay
