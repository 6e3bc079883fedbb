#pragma once

#include <vector>

#include "runtime/core/Random.h"

namespace autoplay {

inline bool chance(double share) { return runtime::randomReal() < share; }

inline double between(double low, double high) { return low + runtime::randomReal() * (high - low); }

/// The list must not be empty.
template <class T>
const T& anyOf(const std::vector<T>& list) {
    return list[runtime::randomBelow(static_cast<double>(list.size()))];
}

}  // namespace autoplay
