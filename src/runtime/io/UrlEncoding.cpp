/*
 * Converts between raw text and the percent-encoded "name=value" form of queries and posted forms.
 * The functions for variables join and split the pairs and leave the characters to percentEncode
 * and percentDecode. Encoding writes a space as "%20", while decoding variables also accepts '+'
 * for one.
 */
#include "runtime/io/UrlEncoding.h"

#include <algorithm>
#include <charconv>

namespace runtime {
namespace {

std::string decodeFormText(std::string_view encoded) {
    std::string text(encoded);
    // This must come before the escapes are decoded, or a plus sign sent as "%2B" would turn into
    // a space too. "a+b%2Bc" becomes "a b+c".
    std::replace(text.begin(), text.end(), '+', ' ');
    return percentDecode(text);
}

}  // namespace

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        // As a signed char, a byte from 0x80 up could be negative and index outside the digits. As
        // unsigned, 0xE9 gives 14 and 9, hence "%E9".
        const auto code = static_cast<unsigned char>(character);
        if (kUnreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += {'%', kHexDigits[code / 16], kHexDigits[code % 16]};
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    constexpr std::size_t kEscapeSize = 3;
    std::string decoded;
    while (!text.empty()) {
        unsigned char code = 0;
        // The parse has to end right after the second digit. "%41" does and gives 'A'; "%4G" stops
        // at the 'G', so its percent sign is kept and the scan moves on by one character.
        const bool escape =
            text.size() >= kEscapeSize && text.front() == '%' &&
            std::from_chars(text.data() + 1, text.data() + kEscapeSize, code, 16).ptr == text.data() + kEscapeSize;
        decoded += escape ? static_cast<char>(code) : text.front();
        text.remove_prefix(escape ? kEscapeSize : 1);
    }
    return decoded;
}

std::string encodeVariables(const UrlVariables& variables) {
    std::string text;
    for (const auto& [name, value] : variables) {
        if (!text.empty()) text += '&';
        text += percentEncode(name) + '=' + percentEncode(value);
    }
    return text;
}

UrlVariables decodeVariables(std::string_view text) {
    UrlVariables variables;
    while (!text.empty()) {
        const auto pair = text.substr(0, text.find('&'));
        const auto name = pair.substr(0, pair.find('='));
        // The first '=' divides the pair, so "a=b=c" has the value "b=c". For "flag", without one,
        // the minimum of 5 and 4 leaves an empty value.
        const auto value = pair.substr(std::min(name.size() + 1, pair.size()));
        // Empty pairs, as in "a=1&&b=2", are skipped. When a name repeats, its last value wins.
        if (!pair.empty()) variables[decodeFormText(name)] = decodeFormText(value);
        // The last pair has no '&' behind it, and removing more than is left would be undefined.
        text.remove_prefix(std::min(pair.size() + 1, text.size()));
    }
    return variables;
}

}  // namespace runtime
