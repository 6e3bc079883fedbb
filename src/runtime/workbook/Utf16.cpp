#include "runtime/workbook/Utf16.h"

#include <bit>

namespace runtime {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstLead = 0xD800;
constexpr char32_t kFirstTrail = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

bool isTrailSurrogate(char32_t unit) { return unit >= kFirstTrail && unit < 0xE000; }
bool isCharacter(char32_t code) { return code <= kLastCharacter && !isLeadSurrogate(code) && !isTrailSurrogate(code); }

char32_t takeUtf8(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = first & (0x7F >> length);
    for (int index = 1; index < length; ++index, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
    }
    return isCharacter(code) ? code : kReplacement;
}

}  // namespace

std::string toUtf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t index = 0; index < text.size(); ++index) {
        char32_t code = text[index];
        if (isLeadSurrogate(code) && index + 1 < text.size() && isTrailSurrogate(text[index + 1])) {
            code = kFirstPaired + ((code - kFirstLead) << 10) + (text[++index] - kFirstTrail);
        }
        if (!isCharacter(code)) code = kReplacement;
        int more = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstPaired ? 2 : 3;
        bytes += static_cast<char>((more ? 0xFF80 >> more : 0) | code >> 6 * more);
        while (more-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * more & 0x3F));
    }
    return bytes;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = takeUtf8(text);
        if (code < kFirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(kFirstLead + ((code - kFirstPaired) >> 10));
            units += static_cast<char16_t>(kFirstTrail + (code & 0x3FF));
        }
    }
    return units;
}

}  // namespace runtime
