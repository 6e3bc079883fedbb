/*
 * Holds the HTML, style and box of a text field and builds a text block from them when something
 * is measured or drawn. Changes that affect the lines drop the block, and the next question builds
 * it anew. Optional helpers take over editing and selecting; without a selection, a press on a
 * text that overflows starts a drag that scrolls it. The wanted scroll is stored apart from the
 * real one, which the current layout bounds.
 */
#include "runtime/text/TextField.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "runtime/display/Stage.h"
#include "runtime/input/Input.h"
#include "runtime/text/TextBlock.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextSelection.h"
#include "runtime/text/Utf8.h"

namespace runtime {
namespace {
constexpr double kLinesPerNotch = 2;
}  // namespace

TextField::TextField(double width, double height, const TextStyle& style)
    : style_(style), boxWidth_(width), boxHeight_(height) {
    pressed
        .connect([this](const PointerEvent& event) {
            if (editor_) editor_->placeCaret(globalToLocal(event.position).x);
            if (selection_) {
                selection_->begin(event.position);
            } else if (maxScrollY() > 0) {
                beginDragScroll(event.position);
            }
        })
        .detach();
    wheeled
        .connect([this](const PointerEvent& event) {
            // With a size of 20 and a line height of 1.2 a notch moves 2 * 20 * 1.2 = 48 pixels; a
            // positive wheel goes towards the top.
            setScrollY(scrollY() - event.wheel * kLinesPerNotch * style_.size * style_.lineHeight);
        })
        .detach();
}

// Defined here, where the editor and the selection are complete types, which the unique pointers
// need to delete them.
TextField::~TextField() = default;

std::string TextField::text() const {
    std::string plain;
    for (const TextRun& run : parseHtml(html_)) plain += run.text;
    return plain;
}

void TextField::setText(std::string_view text) { setHtmlText(escapeHtml(text)); }

void TextField::setHtmlText(std::string_view html) {
    // Setting the same HTML again keeps the scroll position, the caret and any composition.
    if (html == html_) return;
    html_ = html;
    wantedScrollY_ = 0;
    if (editor_) editor_->reset();
    if (selection_) selection_->clear();
    forgetLayout();
}

template <class Setting>
void TextField::change(Setting& setting, const Setting& value) {
    if (std::exchange(setting, value) != value) forgetLayout();
}

void TextField::setStyle(const TextStyle& style) { change(style_, style); }
void TextField::setWidth(double width) { change(boxWidth_, width); }
void TextField::setHeight(double height) { change(boxHeight_, height); }
void TextField::setWordWrap(bool wrap) { change(wordWrap_, wrap); }
void TextField::setShrinkToFit(bool shrink) { change(shrinkToFit_, shrink); }
void TextField::setAutoSize(AutoSize mode) { change(autoSize_, mode); }

void TextField::setTextColor(Rgb color) {
    TextStyle style = style_;
    style.color = color;
    setStyle(style);
}

void TextField::setSelectable(bool selectable) {
    selection_ = selectable ? std::make_unique<TextSelection>(*this) : nullptr;
}

void TextField::setEditable(bool wanted) {
    if (wanted == editable()) return;
    editor_ = wanted ? std::make_unique<TextEditor>(*this) : nullptr;
    forgetLayout();
}

// The picture holds its own share in the block, so dropping the block alone would leave
// drawContent() showing the old text.
void TextField::forgetLayout() {
    block_.reset();
    picture_.reset();
}

const std::shared_ptr<const TextBlock>& TextField::block() const {
    if (!block_) {
        TextBlock::Source source{editor_ ? editor_->shownHtml() : html_, style_, {}, {}, wordWrap_, shrinkToFit_};
        // Sizes left empty follow the text. A wrapping field with auto size keeps its width, as
        // lines need one to break at, and lets the height follow.
        if (autoSize_ == AutoSize::None || wordWrap_) source.width = boxWidth_;
        if (autoSize_ == AutoSize::None) source.height = boxHeight_;
        block_ = std::make_shared<const TextBlock>(std::move(source));
    }
    return block_;
}

double TextField::textWidth() const { return block()->layout().width; }
double TextField::textHeight() const { return block()->layout().height; }
int TextField::numLines() const { return static_cast<int>(block()->layout().lines.size()); }
bool TextField::isCutOffSideways() const { return block()->tooWide(); }
double TextField::smallestSize() const {
    // Taking the minimum requires at least one line, which a layout has even for an empty text.
    return std::ranges::min(block()->layout().lines, {}, &TextLayout::Line::size).size;
}

std::string TextField::missingGlyphs() const { return encodeUtf8(block()->layout().missing); }

std::string TextField::lineText(int line) const {
    if (line < 0 || line >= numLines()) return {};
    std::u32string characters;
    for (const auto& glyph : block()->layout().lines[line].glyphs) characters += glyph.code;
    return encodeUtf8(characters);
}

double TextField::scrollY() const { return std::min(wantedScrollY_, maxScrollY()); }
double TextField::maxScrollY() const { return block()->maxScroll(); }
void TextField::setScrollY(double pixels) { wantedScrollY_ = std::min(std::max(0.0, pixels), maxScrollY()); }
// Infinity needs no layout now and is bounded when read. It survives a change of size, so the end
// stays in view.
void TextField::scrollToEnd() { wantedScrollY_ = std::numeric_limits<double>::infinity(); }

void TextField::beginDragScroll(Point pressedAt) {
    Stage& stage = Stage::instance();
    dragMoves_ = stage.pointerMoved.connect([this, pressedAt, from = scrollY()](const PointerEvent& event) {
        // Counted from the scroll at the press, not from the last move, so no error adds up: from
        // 40, a pointer 15 higher gives 55.
        setScrollY(from + globalToLocal(pressedAt).y - globalToLocal(event.position).y);
        Input::instance().cancelTap();
    });
    dragEnd_ = stage.released.connect([this](const PointerEvent&) {
        dragMoves_.disconnect();
        dragEnd_.disconnect();
    });
}

Rect TextField::contentBounds() const {
    if (autoSize_ == AutoSize::None) return {0, 0, boxWidth_, boxHeight_};
    Rect box{0, 0, block()->width(), block()->height()};
    // The set width still gives the anchor: with 100 and a text 40 wide, the box starts at 30 when
    // centred and at 60 when kept right.
    if (autoSize_ == AutoSize::Center) box.x = (boxWidth_ - box.width) / 2;
    if (autoSize_ == AutoSize::Right) box.x = boxWidth_ - box.width;
    return box;
}

void TextField::drawContent(Canvas& canvas, const Paint& paint) const {
    const Rect box = contentBounds();
    if (background_ || border_) {
        Graphics frame;
        if (background_) frame.fillRect(box, *background_);
        if (border_) frame.strokeRect(box, *border_);
        frame.draw(canvas, paint);
    }
    if (selection_) selection_->draw(canvas, paint);
    // An editable field is drawn even without text, since a composition may be showing.
    if (!html_.empty() || editor_) {
        const Point scroll{editor_ ? editor_->scrollX() : 0, wantedScrollY_};
        // The picture is reused while the scroll stays the same. An infinite scroll equals itself,
        // so it does not force a new picture at each draw.
        if (!picture_ || scroll != pictureScroll_) picture_ = block()->picture(scroll);
        pictureScroll_ = scroll;
        canvas.draw(picture_, paint.nested(Matrix::translation(box.x, 0)));
    }
    if (editor_) editor_->draw(canvas, paint);
}

}  // namespace runtime
