#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextStyle.h"

namespace runtime {

class TextBlock;
class TextEditor;
class TextSelection;

/// A box of plain or HTML text (see parseHtml), with "\r" or "\n" between lines. Setting a text is cheap: it is laid
/// out when it is measured or seen, and not again until it differs. A text higher than its box scrolls by drag and
/// wheel.
class TextField : public DisplayObject {
public:
    /// The box follows the text, keeping its left edge, centre or right edge; a wrapping box only follows its height.
    enum class AutoSize { None, Left, Center, Right };

    explicit TextField(double width = 100, double height = 100, const TextStyle& style = {});
    ~TextField() override;

    /// The text without markup, with "\r" between lines.
    std::string text() const;
    void setText(std::string_view text);
    /// The HTML as it was set; a plain text comes back escaped.
    const std::string& htmlText() const { return html_; }
    void setHtmlText(std::string_view html);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setTextColor(Rgb color);
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Off at first.
    void setWordWrap(bool wrap);
    /// A text that does not fit its box is set smaller, down to half its size.
    void setShrinkToFit(bool shrink);
    void setAutoSize(AutoSize mode);
    const std::optional<Rgb>& background() const { return background_; }
    void setBackground(std::optional<Rgb> color) { background_ = color; }
    const std::optional<Rgb>& border() const { return border_; }
    void setBorder(std::optional<Rgb> color) { border_ = color; }

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// The text of a line as it was broken, counted from 0.
    std::string lineText(int line) const;

    /// How far the text is scrolled, in pixels. Another text starts at the top again.
    double scrollY() const;
    double maxScrollY() const;
    void setScrollY(double pixels);
    /// Shows the last line, without laying the text out now.
    void scrollToEnd();

    /// On a selectable field a drag selects text for copying, in place of scrolling it.
    void setSelectable(bool selectable);

    /// A press on an editable field gives it the keyboard. It edits one line of plain text.
    bool editable() const { return editor_ != nullptr; }
    void setEditable(bool editable);
    /// The most characters that can be typed in; 0 for no limit. It does not bind setText.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count) { maxChars_ = count; }
    /// The player has changed the text.
    Signal<> edited;
    /// For Input; null unless the field is editable.
    TextEditor* editor() const { return editor_.get(); }

    /// Whether a line is wider than the box, or the lines are higher than it so that they have to be scrolled.
    bool isCutOff() const { return isCutOffSideways() || maxScrollY() > 0; }
    bool isCutOffSideways() const;
    /// The size of its smallest line, after any shrinking to fit.
    double smallestSize() const;
    /// The characters of the text that no font has.
    std::string missingGlyphs() const;

protected:
    Rect contentBounds() const override;
    void drawContent(Canvas& canvas, const Paint& paint) const override;

private:
    friend class TextEditor;
    friend class TextSelection;

    const std::shared_ptr<const TextBlock>& block() const;
    void forgetLayout();
    void beginDragScroll(Point pressedAt);
    template <class Setting>
    void change(Setting& setting, const Setting& value);

    std::string html_;
    TextStyle style_;
    double boxWidth_;
    double boxHeight_;
    bool wordWrap_ = false;
    bool shrinkToFit_ = false;
    AutoSize autoSize_ = AutoSize::None;
    std::optional<Rgb> background_;
    std::optional<Rgb> border_;
    double wantedScrollY_ = 0;
    int maxChars_ = 0;
    std::unique_ptr<TextEditor> editor_;
    std::unique_ptr<TextSelection> selection_;
    Connection dragMoves_;
    Connection dragEnd_;
    mutable std::shared_ptr<const TextBlock> block_;
    mutable PictureRef picture_;
    mutable Point pictureScroll_;
};

}  // namespace runtime
