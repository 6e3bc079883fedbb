#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace runtime {

/// The one way a real becomes an integer: toward zero, not-a-number to 0, and saturating at the type's limits.
template <std::integral Integer>
constexpr Integer truncateTo(double real) {
    using Limits = std::numeric_limits<Integer>;
    if (real != real) return 0;
    if (real >= static_cast<double>(Limits::max())) return Limits::max();
    if (real <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(real);
}

constexpr int toInt(double real) { return truncateTo<int>(real); }
constexpr std::int64_t toInt64(double real) { return truncateTo<std::int64_t>(real); }

/// The one way a number becomes text: the shortest form that reads back the same ("12", "0.5", "NaN", "Infinity").
std::string toText(double number);

template <std::integral Integer>
std::string toText(Integer number) {
    return std::to_string(number);
}

/// Reads a whole text as a decimal number. White space around it is ignored, an empty text is 0, and anything else
/// that is no number is not-a-number.
double toNumber(std::string_view text);

}  // namespace runtime
