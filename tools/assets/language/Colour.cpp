/*
 * Reads colour texts into numbers, blends two colours channel by channel, and writes the result in
 * a form that can be read again.
 */
#include "language/Colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/core/Numbers.h"

namespace assets {

Colour Colour::parse(const std::string& text, const Origin& origin) {
    std::string digits = text.starts_with('#') ? text.substr(1) : "";
    // Each digit is doubled, so #1af becomes 11aaff.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "FF";
    // A text without '#' arrives here with no digits and fails. What passes is eight hex digits,
    // so stoul cannot throw.
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw Mistake(origin, "'" + text + "' is not a colour");
    }
    const auto rgba = static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
    return {rgba >> 8, rgba & 0xFF};
}

Colour Colour::mixed(Colour other, double share) const {
    const auto channel = [share](std::uint32_t from, std::uint32_t to) {
        // The masks drop the higher channels that the shifts below leave in. Halfway from 0 to 255
        // is 127.5, rounded to 128.
        const double between = std::lerp(from & 0xFF, to & 0xFF, std::clamp(share, 0.0, 1.0));
        return runtime::truncateTo<std::uint32_t>(std::round(between));
    };
    Colour result{0, channel(alpha, other.alpha)};
    for (const int shift : {16, 8, 0}) result.rgb |= channel(rgb >> shift, other.rgb >> shift) << shift;
    return result;
}

std::string Colour::text() const {
    char digits[24];
    std::snprintf(digits, sizeof digits, "#%06X%02X", rgb, alpha);
    return std::string(digits, alpha == kOpaque ? 7 : 9);
}

}  // namespace assets
