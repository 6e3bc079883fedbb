#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Picture.h"
#include "runtime/text/TextLayout.h"

namespace runtime {

/// A text in its box, which never changes. It is laid out when something about its lines is first asked.
class TextBlock : public std::enable_shared_from_this<TextBlock> {
public:
    struct Source {
        std::string html;
        TextStyle style;
        /// Without one the box follows the text.
        std::optional<double> width, height;
        bool wordWrap = false;
        bool shrinkToFit = false;
    };

    explicit TextBlock(Source source) : source_(std::move(source)) {}

    const TextStyle& style() const { return source_.style; }
    const TextLayout& layout() const;
    double width() const { return source_.width ? *source_.width : layout().width; }
    double height() const { return source_.height ? *source_.height : layout().height; }
    bool tooWide() const { return tooWide(layout()); }
    double maxScroll() const { return tooHigh(layout()) ? layout().height - height() : 0; }
    /// Where a line's own left edge and the layout's top lie in the box, before any scrolling.
    Point originOf(const TextLayout::Line& line) const;

    /// The box with the text scrolled so far; too far down shows the last line.
    PictureRef picture(Point scroll) const;

private:
    bool tooWide(const TextLayout& layout) const;
    bool tooHigh(const TextLayout& layout) const;

    Source source_;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace runtime
