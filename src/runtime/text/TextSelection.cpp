/*
 * Turns a pointer drag over a field into a range of characters, and that range into clipboard text
 * and highlight bands. The range is the pair `anchor_` and `end_`, in either order, counted in
 * decoded code points and not in bytes. Dragging moves only `end_`; equal values mean that nothing
 * is selected. Hit testing and drawing both work from `cells()`, which is built anew from the
 * field's present layout and scroll position.
 */
#include "runtime/text/TextSelection.h"

#include <algorithm>

#include "runtime/display/Stage.h"
#include "runtime/input/Input.h"
#include "runtime/system/SystemServices.h"
#include "runtime/text/TextBlock.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace runtime {
namespace {
constexpr Rgb kHighlight = 0xB4D5FE;
}  // namespace

TextSelection::TextSelection(TextField& field) : field_(field) {
    presses_ = Stage::instance().pressed.connect([this](const PointerEvent& event) {
        if (event.target != &field_) clear();
    });
    copies_ = Input::instance().copyRequested.connect([this] {
        if (anchor_ != end_ && field_.stage()) SystemServices::instance().setClipboardText(text());
    });
}

void TextSelection::begin(Point pressedAt) {
    anchor_ = end_ = gapAt(field_.globalToLocal(pressedAt));
    Stage& stage = Stage::instance();
    moves_ = stage.pointerMoved.connect([this](const PointerEvent& event) { extendTo(event.position); });
    release_ = stage.released.connect([this](const PointerEvent&) {
        moves_.disconnect();
        release_.disconnect();
    });
}

void TextSelection::extendTo(Point pointer) {
    const Point place = field_.globalToLocal(pointer);
    const double inside = std::max(0.0, std::min(place.y, field_.contentBounds().height));
    // What lies beyond the box goes into the scroll: with a height of 100, a pointer at 130
    // scrolls by 30 and selects at 100. This comes before `gapAt()`, whose cells depend on the
    // scroll position.
    field_.setScrollY(field_.scrollY() + place.y - inside);
    end_ = gapAt({place.x, inside});
    Input::instance().cancelTap();
}

std::vector<std::vector<TextSelection::Cell>> TextSelection::cells() const {
    const TextBlock& block = *field_.block();
    const std::u32string characters = decodeUtf8(field_.text());
    const Point shift{field_.contentBounds().x, -field_.scrollY()};
    std::vector<std::vector<Cell>> lines;
    std::size_t index = 0;
    for (const TextLayout::Line& line : block.layout().lines) {
        const Point origin = block.originOf(line) + shift;
        Rect box{origin.x, origin.y + line.top, 0, line.height};
        auto& row = lines.emplace_back();
        for (const TextLayout::Glyph& glyph : line.glyphs) {
            row.push_back({index++, {box.x, box.y, glyph.advance, box.height}});
            box.x += glyph.advance;
        }
        row.push_back({index, box});
        // A "\r" has an index but no glyph. "ab\rc" gives 0, 1 and the end cell 2, then 3 and the
        // end cell 4. At a wrapped break nothing is skipped, so the end cell shares its index with
        // the next line's first character.
        if (index < characters.size() && characters[index] == '\r') ++index;
    }
    return lines;
}

std::size_t TextSelection::gapAt(Point place) const {
    const auto lines = cells();
    // The last line is left out of the search, so a place beneath all lines falls to it; the row's
    // end cell serves likewise to the right.
    const auto& row = *std::find_if(lines.begin(), lines.end() - 1,
                                    [&](const auto& line) { return place.y < line.back().box.bottom(); });
    // A glyph from 0 to 10 is split at 5: a place at 4 gives its own index, one at 6 the next.
    const auto isAfter = [&](const Cell& cell) { return place.x < cell.box.centre().x; };
    return std::find_if(row.begin(), row.end() - 1, isAfter)->index;
}

std::string TextSelection::text() const {
    const auto [first, last] = std::minmax(anchor_, end_);
    // Cutting the tail first keeps `first` valid as an index, and neither cut throws if the text
    // has become shorter.
    std::u32string characters = decodeUtf8(field_.text()).substr(0, last).erase(0, first);
    std::replace(characters.begin(), characters.end(), U'\r', U'\n');
    return encodeUtf8(characters);
}

void TextSelection::draw(Canvas& canvas, const Paint& paint) const {
    const auto [first, last] = std::minmax(anchor_, end_);
    if (first == last) return;
    for (const auto& row : cells()) {
        Rect band;
        for (const Cell& cell : row) {
            if (cell.index >= first && cell.index < last) band = band.united(cell.box);
        }
        canvas.fill(band.intersection(field_.contentBounds()), kHighlight, paint);
    }
}

}  // namespace runtime
