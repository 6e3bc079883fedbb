#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The middle one of the samples, which a busy machine disturbs least. There must be one at least.
inline double medianOf(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

}  // namespace bench
