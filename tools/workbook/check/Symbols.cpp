/*
 * Reads the symbol listing once, in the constructor, into a map from each name to its drawn
 * frames, which the lookups then only read.
 */
#include "tools/workbook/check/Symbols.h"

#include "framework/helpers/StringTool.h"
#include "tools/workbook/TabSeparated.h"

namespace workbook {
namespace {

using framework::StringTool;

constexpr int kNameColumn = 2;
constexpr int kDrawnFramesColumn = 4;

/// "1..3,9" gives 1, 2, 3 and 9.
std::set<int> parseFrames(const std::string& text) {
    std::set<int> frames;
    for (const std::string& span : StringTool::split(text, ",")) {
        const auto ends = StringTool::split(span, "..");
        // A lone "9" has the same front and back, so the loop adds one frame.
        const int last = StringTool::getNumber(ends.back());
        for (int frame = StringTool::getNumber(ends.front()); frame <= last; ++frame) frames.insert(frame);
    }
    return frames;
}

}  // namespace

Symbols::Symbols(std::string_view listing) {
    const runtime::Sheet table = readTabSeparated("symbols", listing);
    // Row 0 is passed over.
    for (int row = 1; row < table.rows(); ++row) {
        // A name listed twice keeps the frames of its later row.
        drawnFrames_[table.getCell(row, kNameColumn).text()] =
            parseFrames(table.getCell(row, kDrawnFramesColumn).text());
    }
}

bool Symbols::hasFrame(const std::string& clip, int frame) const {
    const auto found = drawnFrames_.find(clip);
    // An unknown clip gives false, not an error.
    return found != drawnFrames_.end() && found->second.contains(frame);
}

}  // namespace workbook
