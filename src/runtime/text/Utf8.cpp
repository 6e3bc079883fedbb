#include "runtime/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace runtime {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first code point that needs so many bytes.
constexpr std::array<char32_t, 5> kFirstOfLength = {0, 0, 0x80, 0x800, 0x10000};

bool isScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

/// The code point that starts at `at`, and its length in bytes; a length of 0 when no well-formed one starts there.
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    if (length < 2 || length > 4 || at + length > text.size()) return {kReplacement, 0};
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((text[at + i] & 0xC0) != 0x80) return {kReplacement, 0};
        code = code << 6 | (text[at + i] & 0x3F);
    }
    if (code < kFirstOfLength[length] || !isScalar(code)) return {kReplacement, 0};
    return {code, length};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, length] = codePointAt(text, at);
        codePoints += code;
        at += std::max<std::size_t>(length, 1);
    }
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t code : codePoints) {
        if (!isScalar(code)) code = kReplacement;
        int length = 1;
        while (length < 4 && code >= kFirstOfLength[length + 1]) ++length;
        const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(lead | code >> (6 * (length - 1)));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
    }
    return text;
}

// A store's diaries pass through here on every start, so runs of ASCII are taken eight bytes at a time and the common
// lengths are checked in place; what codePointAt() accepts is accepted here, and nothing else.
bool isUtf8(std::string_view text) {
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    const auto continues = [bytes](std::size_t at) { return (bytes[at] & 0xC0) == 0x80; };
    std::size_t at = 0;
    while (at < size) {
        if (size - at >= 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, bytes + at, 8);
            if ((eight & 0x8080808080808080U) == 0) {
                at += 8;
                continue;
            }
        }
        const unsigned lead = bytes[at];
        if (lead < 0x80) {
            ++at;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            if (at + 2 > size || !continues(at + 1)) return false;
            at += 2;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            if (at + 3 > size || !continues(at + 1) || !continues(at + 2)) return false;
            // Neither an overlong form nor a surrogate.
            const unsigned second = bytes[at + 1];
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)) return false;
            at += 3;
        } else {
            const std::size_t length = codePointAt(text, at).second;
            if (length == 0) return false;
            at += length;
        }
    }
    return true;
}

std::string validUtf8(std::string_view text) { return encodeUtf8(decodeUtf8(text)); }

}  // namespace runtime
