/*
 * Cuts the text into lines and the lines into cells with one helper that takes pieces off the
 * front until nothing is left, so a separator at the very end adds no empty piece. Errors are
 * thrown where a cell or line is read and get their line number in the outermost function.
 */
#include "tools/workbook/TabSeparated.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/text/Utf8.h"

namespace workbook {
namespace {

using runtime::Cell;

/// Takes the text up to the next separator off the front, and the separator with it.
std::string_view takeUntil(std::string_view& text, char separator) {
    // Without a separator the piece is the whole text, and the min keeps the removal from running
    // past the end.
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

bool isDigits(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

// Takes "12" and "-1.5", but not ".5", "5.", "+5" or "1e3", which stay texts.
bool isDecimal(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const auto point = text.find('.');
    return isDigits(text.substr(0, point)) && (point == text.npos || isDigits(text.substr(point + 1)));
}

Cell readCell(std::string_view text) {
    // The two strings match by position, so a new escape needs a character at the same place in
    // both.
    constexpr std::string_view kEscapes = "rnt\\";
    constexpr std::string_view kMeanings = "\r\n\t\\";
    if (isDecimal(text)) return runtime::toNumber(text);
    // Comes after the number test, so '12 becomes the text "12". Just one mark is taken off.
    if (text.starts_with('\'')) text.remove_prefix(1);

    std::string characters;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '\\') {
            characters += text[index];
        } else if (++index < text.size() && kEscapes.find(text[index]) != kEscapes.npos) {
            characters += kMeanings[kEscapes.find(text[index])];
        } else {
            throw std::runtime_error("unknown escape in \"" + std::string(text) + "\"");
        }
    }
    return characters;
}

runtime::Sheet::Row readRow(std::string_view line) {
    if (!runtime::isUtf8(line)) throw std::runtime_error("the line is not UTF-8");
    if (line.ends_with('\r')) line.remove_suffix(1);
    runtime::Sheet::Row row;
    while (!line.empty()) row.push_back(readCell(takeUntil(line, '\t')));
    return row;
}

}  // namespace

runtime::Sheet readTabSeparated(std::string name, std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::vector<runtime::Sheet::Row> rows;
    try {
        while (!text.empty()) rows.push_back(readRow(takeUntil(text, '\n')));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(runtime::toText(rows.size() + 1) + ": " + error.what());
    }
    // Only empty rows at the end go. Those in between must stay, because a row's index is its
    // line.
    while (!rows.empty() &&
           std::all_of(rows.back().begin(), rows.back().end(), [](const Cell& cell) { return cell.empty(); })) {
        rows.pop_back();
    }
    return runtime::Sheet(std::move(name), std::move(rows));
}

}  // namespace workbook
