#pragma once

#include <cstdint>
#include <functional>

#include "runtime/core/Numbers.h"
#include "runtime/core/RunScope.h"

namespace runtime {

/// The one source of chance. A seed gives the same draws on every platform.
class Random {
public:
    static Random& instance() { return runLong<Random>(); }

    void seed(std::uint64_t seed) { state_ = seed; }
    /// Takes the draws from `source` instead, until it is replaced by an empty function.
    void setSource(std::function<double()> source) { source_ = std::move(source); }
    double next();

private:
    std::uint64_t state_ = 0;
    std::function<double()> source_;
};

/// A uniform real in [0, 1).
inline double randomReal() { return Random::instance().next(); }
/// A uniform real in [low, high).
inline double randomBetween(double low, double high) { return low + randomReal() * (high - low); }
/// A uniform integer in [0, bound). It takes one draw, whatever the bound.
inline int randomBelow(double bound) { return toInt(randomReal() * bound); }

}  // namespace runtime
