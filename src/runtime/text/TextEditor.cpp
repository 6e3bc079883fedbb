/*
 * Edits a field's plain text at a caret counted in characters. Each edit decodes the field's text,
 * changes it and writes it back through the field, which stays its one owner. A composition is
 * kept apart from that text: it is merged into the shown HTML, and the caret is drawn after it.
 */
#include "runtime/text/TextEditor.h"

#include <algorithm>
#include <cmath>

#include "runtime/text/TextBlock.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace runtime {
namespace {

constexpr double kCaretWidth = 2;
constexpr double kCaretHeightInEms = 1.15;

std::u32string printable(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [](char32_t code) { return code < ' ' || code == 0x7F; });
    return characters;
}

}  // namespace

std::u32string TextEditor::characters() const { return decodeUtf8(field_.text()); }

// The stored caret may lie past the end, as after reset() or a step right at the end; it is
// bounded here on reading.
std::size_t TextEditor::caret() const { return std::min(caret_, characters().size()); }

void TextEditor::setFocused(bool focused) {
    focused_ = focused;
    compose({});
}

void TextEditor::reset() {
    caret_ = std::u32string::npos;
    composition_.clear();
}

void TextEditor::change(const std::u32string& characters, std::size_t caret) {
    field_.setText(encodeUtf8(characters));
    // Set after setText(), which may reset the caret to the end, and before the signal, so that
    // listeners find the new place.
    caret_ = caret;
    field_.edited.emit();
}

void TextEditor::insert(std::string_view text) {
    compose({});
    std::u32string all = characters();
    std::u32string added = printable(text);
    if (const auto limit = static_cast<std::size_t>(std::max(0, field_.maxChars())); limit > 0) {
        // With a limit of 10 and 8 characters present, 5 new ones are cut to 2. The inner minimum
        // keeps the subtraction from wrapping when setText() has already gone past the limit.
        added.resize(std::min(added.size(), limit - std::min(limit, all.size())));
    }
    if (!added.empty()) change(all.insert(caret(), added), caret() + added.size());
}

void TextEditor::compose(std::string_view text) {
    if (auto composition = printable(text); composition != composition_) {
        composition_ = std::move(composition);
        field_.forgetLayout();
    }
}

void TextEditor::key(Key key) {
    // While it composes, the keys are the input method's.
    if (!composition_.empty()) return;
    std::u32string all = characters();
    const std::size_t at = caret();
    if (key == Key::Backspace && at > 0) change(all.erase(at - 1, 1), at - 1);
    if (key == Key::Delete && at < all.size()) change(all.erase(at, 1), at);
    if (key == Key::Left && at > 0) caret_ = at - 1;
    if (key == Key::Right) caret_ = at + 1;
    if (key == Key::LineStart) caret_ = 0;
    if (key == Key::LineEnd) caret_ = all.size();
}

void TextEditor::placeCaret(double x) {
    // Gaps are measured unscrolled, so the scroll is added back, before the caret it depends on
    // moves. With characters 10 wide the gaps lie at 0, 10 and 20 from the line's start: 14 picks
    // gap 1, and a tie keeps the earlier gap.
    x += scrollX();
    std::size_t nearest = 0;
    for (std::size_t gap = 1, count = characters().size(); gap <= count; ++gap) {
        if (std::abs(gapX(gap) - x) < std::abs(gapX(nearest) - x)) nearest = gap;
    }
    caret_ = nearest;
}

std::string TextEditor::shownHtml() const {
    if (composition_.empty()) return field_.htmlText();
    return escapeHtml(encodeUtf8(characters().insert(caret(), composition_)));
}

double TextEditor::gapX(std::size_t index) const {
    const TextBlock& block = *field_.block();
    // A layout has at least one line even without text, so there is a first one.
    const TextLayout::Line& line = block.layout().lines.front();
    double x = field_.contentBounds().x + block.originOf(line).x;
    for (std::size_t i = 0; i < std::min(index, line.glyphs.size()); ++i) x += line.glyphs[i].advance;
    return x;
}

double TextEditor::scrollX() const {
    // A caret at 130 in a box that ends at 100 moves the text by 30. Without focus the text shows
    // its start.
    return focused_ ? std::max(0.0, gapX(caret() + composition_.size()) - field_.contentBounds().right()) : 0;
}

Rect TextEditor::caretBox() const {
    const TextBlock& block = *field_.block();
    const TextLayout::Line& line = block.layout().lines.front();
    const double height = line.size * kCaretHeightInEms;
    return {gapX(caret() + composition_.size()) - scrollX(), block.originOf(line).y + (line.height - height) / 2,
            kCaretWidth, height};
}

// The caret does not blink, so that the game still sleeps while the player thinks of a name.
void TextEditor::draw(Canvas& canvas, const Paint& paint) const {
    if (!focused_) return;
    const Rect box = caretBox();
    canvas.fill(box, field_.style().color, paint);
    // The underline runs from the start of the composition, or from the box's left edge if that
    // start is scrolled out, to the caret. Without a composition it has no width.
    const double composedFrom = std::max(field_.contentBounds().x, gapX(caret()) - scrollX());
    canvas.fill({composedFrom, box.bottom(), box.x - composedFrom, 1}, field_.style().color, paint);
}

}  // namespace runtime
