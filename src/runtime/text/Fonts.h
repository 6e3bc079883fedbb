#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "runtime/core/RunScope.h"
#include "runtime/display/Pixels.h"
#include "runtime/text/TextStyle.h"

namespace runtime {

/// One character as pixels: white, unless it has colours of its own.
struct GlyphImage {
    Pixels pixels;
    /// From the pen, on the baseline, to the first pixel.
    int left = 0;
    int top = 0;
    bool colored = false;
};

/// The game's typefaces, each opened when it is first needed, and what is known of their glyphs.
class Fonts {
public:
    static Fonts& instance() { return runLong<Fonts>(); }
    Fonts();
    ~Fonts();

    /// How far the character moves the pen, in ems, whatever the size; nothing when no typeface has it.
    std::optional<double> advance(Font font, bool bold, char32_t code);
    /// Good until the next call. A character that no typeface has is an empty box.
    const GlyphImage& image(Font font, bool bold, char32_t code, double pixelSize);

private:
    class Typeface;

    struct Choice {
        Typeface* typeface = nullptr;
        std::optional<double> advance;
    };

    const Choice& choose(Font font, bool bold, char32_t code);

    static constexpr std::size_t kTypefaceCount = 5;
    std::array<std::unique_ptr<Typeface>, kTypefaceCount> typefaces_;
    std::unordered_map<std::uint32_t, Choice> choices_;
    std::map<std::tuple<const Typeface*, char32_t, int>, GlyphImage> images_;
    std::size_t imageBytes_ = 0;
};

}  // namespace runtime
