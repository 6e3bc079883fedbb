#include "runtime/core/Random.h"

namespace runtime {

// SplitMix64; its top 53 bits fill a real's mantissa.
double Random::next() {
    if (source_) return source_();
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    mixed ^= mixed >> 31;
    return static_cast<double>(mixed >> 11) * 0x1.0p-53;
}

}  // namespace runtime
