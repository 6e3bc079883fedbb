#pragma once

#include <string>
#include <string_view>

#include "runtime/display/Canvas.h"
#include "runtime/input/PointerEvent.h"

namespace runtime {

class TextField;

/// The caret of an editable field, and what the input method is composing at it.
class TextEditor {
public:
    explicit TextEditor(TextField& field) : field_(field) {}

    void setFocused(bool focused);
    /// Takes as much of the text as the field's limit allows, without control characters.
    void insert(std::string_view text);
    void compose(std::string_view text);
    void key(Key key);
    /// Puts the caret at the gap nearest to a place in the field.
    void placeCaret(double x);
    /// The field's text has been replaced: the caret goes to its end.
    void reset();

    /// The field's HTML with the composition in its place.
    std::string shownHtml() const;
    /// In the field's coordinates.
    Rect caretBox() const;
    /// How far the text is moved left to keep the caret in the box.
    double scrollX() const;
    void draw(Canvas& canvas, const Paint& paint) const;

private:
    std::u32string characters() const;
    std::size_t caret() const;
    void change(const std::u32string& characters, std::size_t caret);
    /// Where the gap before a shown character lies, before any scrolling.
    double gapX(std::size_t index) const;

    TextField& field_;
    std::size_t caret_ = std::u32string::npos;
    std::u32string composition_;
    bool focused_ = false;
};

}  // namespace runtime
