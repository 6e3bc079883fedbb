/*
 * Cuts, filters and rewrites texts without keeping anything between calls. split() is the base of
 * replace(), on which deleteAll() and replaceObj() are built in turn. How split() treats an empty
 * or repeated separator therefore decides what those do as well.
 */
#include "framework/helpers/StringTool.h"

#include <algorithm>
#include <utility>

#include "framework/debug/KeyUtils.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/text/Utf8.h"

namespace framework {
namespace {

constexpr auto kNowhere = std::string_view::npos;

// Accepts ASCII digits only. The bytes of a multi-byte UTF-8 character lie outside that range, so
// removing digits leaves such characters whole.
bool isDigit(char character) { return character >= '0' && character <= '9'; }

}  // namespace

std::vector<std::string> StringTool::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator skips the loop and gives the whole text as one piece. "a,,b" cut at ","
    // gives "a", an empty piece and "b".
    for (std::size_t found = 0; !separator.empty() && (found = text.find(separator)) != kNowhere;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view StringTool::trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kWhiteSpace);
    return first == kNowhere ? std::string_view() : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

int StringTool::getNumber(std::string_view text) {
    return runtime::toInt(runtime::toNumber({std::find_if(text.begin(), text.end(), isDigit), text.end()}));
}

std::string StringTool::getString(std::string_view text) {
    std::string rest(text);
    std::erase_if(rest, isDigit);
    return rest;
}

double StringTool::getStringInt(std::string_view text) {
    std::string digits(text);
    // Signs and points go too: "a1b2" is read as 12, and "-1.5" as 15.
    std::erase_if(digits, [](char character) { return !isDigit(character); });
    return runtime::toNumber(digits);
}

std::string StringTool::deleteAll(std::string_view what, std::string_view text) {
    return replace(trim(text), what, "");
}

std::string StringTool::replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    std::string_view separator;
    // exchange() yields the empty separator before the first piece and `with` before each later
    // one. The inserted text is not searched again.
    for (const std::string& piece : split(text, what)) result.append(std::exchange(separator, with)).append(piece);
    return result;
}

std::string StringTool::replaceObj(std::string_view text, const Replacements& replacements) {
    std::string result(text);
    // Each pair works on the result of the one before: "a" to "b" followed by "b" to "c" turns "a"
    // into "c".
    for (const auto& [what, with] : replacements) result = replace(result, what, with);
    return result;
}

std::string StringTool::getErrorString(std::string_view text) {
    // Decoded first so that a whole character is replaced, not one byte of it.
    std::u32string characters = runtime::decodeUtf8(text);
    if (!characters.empty()) characters[runtime::randomBelow(static_cast<double>(characters.size()))] = U'_';
    return runtime::encodeUtf8(characters);
}

std::string StringTool::getNumberStringKey(int length) { return KeyUtils::getNumberStringKey(length); }

}  // namespace framework
