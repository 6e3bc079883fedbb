#pragma once

#include <vector>

#include "runtime/core/Random.h"

namespace autoplay {

/// The numbers from `low` to `high`, of which one is drawn evenly.
struct Span {
    double low;
    double high;
};
/// The same for whole numbers, both ends included.
struct WholeSpan {
    int least;
    int most;
};

inline bool chance(double share) { return runtime::randomReal() < share; }

inline double between(double low, double high) { return runtime::randomBetween(low, high); }
inline double between(Span span) { return between(span.low, span.high); }
inline int between(WholeSpan span) { return span.least + runtime::randomBelow(span.most - span.least + 1); }

/// The list must not be empty.
template <class T>
const T& anyOf(const std::vector<T>& list) {
    return list[runtime::randomBelow(static_cast<double>(list.size()))];
}

}  // namespace autoplay
