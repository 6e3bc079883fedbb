#include "runtime/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>

#include "runtime/text/Fonts.h"
#include "runtime/text/Utf8.h"

namespace runtime {
namespace {

using Glyph = TextLayout::Glyph;
using Glyphs = std::vector<Glyph>;

/// Chinese glyphs fill a square whose centre lies this far above the baseline, in ems.
constexpr double kCentreAboveBaseline = 0.38;
constexpr double kTabWidth = 2;
constexpr double kTolerance = 0.01;

bool isSpace(char32_t code) { return code == ' ' || code == '\t' || code == 0xA0 || code == 0x3000; }

/// Controls, joiners, direction marks, variation selectors and the byte-order mark.
bool takesNoRoom(char32_t code) {
    return (code < ' ' && code != '\t') || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) ||
           code == 0xFEFF;
}

Glyphs measure(const std::vector<TextRun>& runs, const TextStyle& style, double sizeFactor, std::u32string& missing) {
    Glyphs glyphs;
    for (const TextRun& run : runs) {
        Glyph glyph{.size = run.size.value_or(style.size) * sizeFactor,
                    .color = run.color.value_or(style.color),
                    .bold = run.bold || style.bold};
        for (const char32_t code : decodeUtf8(run.text)) {
            std::optional<double> ems = code == '\t' ? kTabWidth : 0;
            if (code != '\t' && !takesNoRoom(code)) ems = Fonts::instance().advance(style.font, glyph.bold, code);
            if (!ems && missing.find(code) == std::u32string::npos) missing += code;
            glyph.code = code;
            glyph.advance = ems.value_or(1) * glyph.size;
            glyphs.push_back(glyph);
        }
    }
    return glyphs;
}

/// The library aborts on the letters that flags are made of, and on U+FFFF. They break as any letter does.
char32_t safeToBreak(char32_t code) {
    const bool flagLetter = code >= U'\U0001F1E6' && code <= U'\U0001F1FF';
    return flagLetter || code == 0xFFFF ? U'a' : code;
}

/// For each glyph, whether a line may end after it.
std::vector<bool> breakChances(const Glyphs& glyphs) {
    std::vector<utf32_t> codes;
    for (const Glyph& glyph : glyphs) codes.push_back(safeToBreak(glyph.code));
    std::string marks(codes.size(), LINEBREAK_NOBREAK);
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", marks.data());

    // The library would let these begin a line, although they close what goes before.
    constexpr std::u32string_view kClosers = U"～—·";
    std::vector<bool> chances(codes.size());
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
        chances[i] = (marks[i] == LINEBREAK_ALLOWBREAK || marks[i] == LINEBREAK_MUSTBREAK) &&
                     kClosers.find(codes[i + 1]) == std::u32string_view::npos;
    }
    return chances;
}

/// Where the line that starts at `first` ends: at a "\r", at the end of the text, or where it has to wrap.
std::size_t lineEnd(const Glyphs& glyphs, const std::vector<bool>& chances, std::size_t first,
                    std::optional<double> wrapWidth) {
    std::size_t lastChance = first;
    double x = 0;
    for (std::size_t i = first; i < glyphs.size(); ++i) {
        if (glyphs[i].code == '\r') return i;
        x += glyphs[i].advance;
        if (!wrapWidth) continue;
        if (i > first && glyphs[i].hasInk() && x > *wrapWidth + kTolerance) return lastChance > first ? lastChance : i;
        if (chances[i]) lastChance = i + 1;
    }
    return glyphs.size();
}

/// Whether the paragraph that goes on at `from` is one letter, perhaps with the stop after it: left alone on the last
/// line it would look lost.
bool isOrphan(const Glyphs& glyphs, std::size_t from) {
    constexpr std::u32string_view kStops = U"。，、；：？！…”’）》」』?!.,;:)";
    std::u32string ink;
    for (std::size_t i = from; i < glyphs.size() && glyphs[i].code != '\r'; ++i) {
        if (glyphs[i].hasInk()) ink += glyphs[i].code;
        if (ink.size() > 2) return false;
    }
    return ink.size() == 1 || (ink.size() == 2 && kStops.find(ink.back()) != std::u32string_view::npos &&
                               kStops.find(ink.front()) == std::u32string_view::npos);
}

/// Where a wrapped line that ends at `end` ends instead, so that the paragraph's last line is not an orphan: at the
/// chance before, when the line keeps most of its letters.
std::size_t withoutOrphan(const Glyphs& glyphs, const std::vector<bool>& chances, std::size_t first, std::size_t end) {
    constexpr std::size_t kShortestKept = 4;
    if (end >= glyphs.size() || glyphs[end].code == '\r' || !isOrphan(glyphs, end)) return end;
    for (std::size_t earlier = end - 1; earlier > first + kShortestKept; --earlier) {
        if (chances[earlier - 1]) return earlier;
    }
    return end;
}

TextLayout::Line makeLine(Glyphs glyphs, double top, double plainSize, double lineHeight) {
    TextLayout::Line line{.glyphs = std::move(glyphs), .top = top};
    double x = 0;
    for (Glyph& glyph : line.glyphs) {
        glyph.x = x;
        x += glyph.advance;
        if (glyph.hasInk()) line.width = x;
        line.size = std::max(line.size, glyph.size);
    }
    if (line.glyphs.empty()) line.size = plainSize;
    line.height = line.size * lineHeight;
    return line;
}

}  // namespace

bool TextLayout::Glyph::hasInk() const { return !isSpace(code) && !takesNoRoom(code); }

double TextLayout::Line::baseline() const { return top + height / 2 + kCentreAboveBaseline * size; }

TextLayout TextLayout::of(const std::vector<TextRun>& runs, const TextStyle& style, std::optional<double> wrapWidth,
                          double sizeFactor) {
    TextLayout layout;
    const Glyphs glyphs = measure(runs, style, sizeFactor, layout.missing);
    const auto chances = wrapWidth && !glyphs.empty() ? breakChances(glyphs) : std::vector<bool>();

    double top = 0;
    for (std::size_t first = 0; first <= glyphs.size();) {
        std::size_t end = lineEnd(glyphs, chances, first, wrapWidth);
        if (wrapWidth) end = withoutOrphan(glyphs, chances, first, end);
        const Line& line = layout.lines.emplace_back(
            makeLine({glyphs.begin() + first, glyphs.begin() + end}, top, style.size * sizeFactor, style.lineHeight));
        top += line.height;
        layout.width = std::max(layout.width, line.width);
        if (line.width > 0 || layout.lines.size() == 1) {
            layout.height = top;
            layout.slack = std::max(0.0, (line.height - line.size) / 2);
        }
        const bool wrapped = end < glyphs.size() && glyphs[end].code != '\r';
        first = wrapped ? end : end + 1;
    }
    return layout;
}

}  // namespace runtime
