/*
 * Writes and reads reals with to_chars and from_chars, which ignore the locale, and handles zero,
 * infinity, the sign and white space around them.
 */
#include "runtime/core/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace runtime {

std::string toText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise come out as "-0".
    if (number == 0) return "0";

    const double size = std::abs(number);
    // 1e21 becomes "1e+21" and 1e-7 becomes "1e-07"; sizes between the bounds are written without
    // an exponent.
    const auto format = size >= 1e-6 && size < 1e21 ? std::chars_format::fixed : std::chars_format::scientific;
    std::array<char, 48> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number, format).ptr};
}

double toNumber(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);

    const double sign = text.front() == '-' ? -1 : 1;
    // from_chars takes no plus sign. A second sign, as in "--5", fails the check below.
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    if (text == "Infinity") return sign * HUGE_VAL;
    // Only the first character is looked at, so that a long text is not searched for a digit.
    if (text.empty() || std::string_view("0123456789.").find(text.front()) == std::string_view::npos) {
        return std::nan("");
    }

    double number = 0;
    const char* const end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    // Text left over, as in "12px", or an overflow gives not-a-number.
    return read.ec == std::errc() && read.ptr == end ? sign * number : std::nan("");
}

}  // namespace runtime
