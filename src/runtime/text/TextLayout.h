#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/text/Html.h"
#include "runtime/text/TextStyle.h"

namespace runtime {

/// A text broken into lines, in design pixels; it is the same at every window size.
struct TextLayout {
    struct Glyph {
        char32_t code = 0;
        /// From the start of its line.
        double x = 0;
        double advance = 0;
        double size = 0;
        Rgb color = 0;
        bool bold = false;

        /// Spaces and marks that take no room have none.
        bool hasInk() const;
    };

    struct Line {
        std::vector<Glyph> glyphs;
        double top = 0;
        double height = 0;
        /// Without the spaces at its end.
        double width = 0;
        /// Of its largest glyph.
        double size = 0;

        double baseline() const;
    };

    /// Breaks lines at "\r" and, given a width, where the rules for Chinese allow it. `sizeFactor` scales every size.
    static TextLayout of(const std::vector<TextRun>& runs, const TextStyle& style, std::optional<double> wrapWidth,
                         double sizeFactor = 1);

    /// At least one.
    std::vector<Line> lines;
    double width = 0;
    /// Down to the last line that is not empty.
    double height = 0;
    /// How much of the height is mere spacing, beneath the last line's glyphs.
    double slack = 0;
    /// The characters that no typeface has.
    std::u32string missing;
};

}  // namespace runtime
