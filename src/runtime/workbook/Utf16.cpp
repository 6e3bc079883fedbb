/*
 * Converts between UTF-8 and UTF-16 by way of whole code points, joining surrogate pairs in one
 * direction and splitting them in the other.
 */
#include "runtime/workbook/Utf16.h"

#include "runtime/text/Utf8.h"

namespace runtime {
namespace {

constexpr char32_t kFirstLead = 0xD800;
constexpr char32_t kFirstTrail = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kTrailCount = 0x400;

bool isTrailSurrogate(char32_t unit) { return unit >= kFirstTrail && unit < kFirstTrail + kTrailCount; }

}  // namespace

std::string toUtf8(std::u16string_view text) {
    std::u32string codes;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t unit = text[index];
        if (isLeadSurrogate(unit) && index + 1 < text.size() && isTrailSurrogate(text[index + 1])) {
            // The pair D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. The increment
            // skips the trail, which would otherwise be read again as a lone surrogate.
            codes.push_back(kFirstPaired + (unit - kFirstLead) * kTrailCount + (text[++index] - kFirstTrail));
        } else {
            codes += unit;  // encodeUtf8 replaces a surrogate that stands alone.
        }
    }
    return encodeUtf8(codes);
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t code : decodeUtf8(text)) {
        if (code < kFirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(kFirstLead + (code - kFirstPaired) / kTrailCount);
            // The offset need not be subtracted here, as 0x10000 is a multiple of 0x400: 0x1F600
            // leaves 0x200, hence DE00.
            units += static_cast<char16_t>(kFirstTrail + code % kTrailCount);
        }
    }
    return units;
}

}  // namespace runtime
