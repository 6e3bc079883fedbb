#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// True for the first unit of a character that takes two.
constexpr bool isLeadSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }

/// Both put U+FFFD in place of what is not a character.
std::string toUtf8(std::u16string_view text);
std::u16string toUtf16(std::string_view text);

}  // namespace runtime
