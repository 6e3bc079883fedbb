#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// The code points of a text. Each byte that is no part of a well-formed one becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);
/// Whether the bytes are well-formed UTF-8.
bool isUtf8(std::string_view text);
/// The text with each byte that is no part of a well-formed sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text);

}  // namespace runtime
