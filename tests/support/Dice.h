#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "runtime/core/Random.h"

namespace support {

/// A test's own source of chance, which takes no draws from the game's.
class Dice {
public:
    explicit Dice(std::uint64_t seed) { random_.seed(seed); }

    double between(double low, double high) { return low + random_.next() * (high - low); }
    int below(std::size_t bound) { return runtime::toInt(between(0, static_cast<double>(bound))); }
    bool chance(double probability) { return random_.next() < probability; }
    /// The list must not be empty.
    auto& anyOf(auto& list) { return *std::next(std::begin(list), below(std::size(list))); }

private:
    runtime::Random random_;
};

}  // namespace support
