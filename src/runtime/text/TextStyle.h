#pragma once

#include "runtime/display/Geometry.h"

namespace runtime {

/// Sans is for text, Kai for titles. Each falls back on the other, and then on colour emoji.
enum class Font { Sans, Kai };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle };

/// How a field's text looks where its HTML does not say otherwise.
struct TextStyle {
    Font font = Font::Sans;
    double size = 16;
    Rgb color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    /// Middle centres a text that is lower than its box.
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// The height of a line, as a multiple of its largest size.
    double lineHeight = 1.4;
    /// How far an outline reaches beyond the glyphs; 0 for none.
    double outlineWidth = 0;
    Rgb outlineColor = 0xFFFFFF;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace runtime
