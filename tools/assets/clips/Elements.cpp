/*
 * Holds the table of element words with the parameters each takes, and turns an element's
 * arguments into a box or a text style. elementArguments checks the names against the table, so
 * boxOf and textStyleOf can ask for keys by name and only have to mind the values. Drawings and
 * clips both go through these functions, so a change to the table reaches both.
 */
#include "clips/Elements.h"

#include "language/Colour.h"

namespace assets {
namespace {

// Unkeyed values fill `ordered` from left to right, while `keyed` names must be written out. Names
// are parted by single spaces, because the check searches for a name with a space on either side.
struct Signature {
    std::string_view word;
    std::string_view ordered;
    std::string_view keyed;
};

// The leading space parts these from the keys they are appended to.
constexpr std::string_view kCommonKeys = " name alpha scale rotate hidden taps";
constexpr std::string_view kShapeKeys = "fill stroke line shadow crop";
constexpr std::string_view kTextKeys = "size color font align valign wrap leading outline input fit";

constexpr Signature kSignatures[] = {
    {"group", "name x y", "frames play"},
    {"place", "symbol name x y", "frame"},
    {"text", "name x y w h words", kTextKeys},
    {"label", "words x y w h", kTextKeys},
    {"rect", "x y w h r", kShapeKeys},
    {"circle", "cx cy r", kShapeKeys},
    {"ellipse", "cx cy rx ry", kShapeKeys},
    {"path", "data x y w h", kShapeKeys},
    {"emoji", "character x y size", "crop"},
    {"svg", "file x y w h", "crop"},
    {"drawing", "x y w h", "view density bleed crop"},
    {"area", "x y w h", ""},
};

constexpr double kTextSize = 18;
constexpr const char* kInk = "#43333B";

}  // namespace

Arguments elementArguments(const Statement& element) {
    for (const Signature& signature : kSignatures) {
        if (signature.word != element.word) continue;
        if (element.word != "group" && element.word != "drawing") refuseBlock(element);
        return Arguments(element, signature.ordered, std::string(signature.keyed) + std::string(kCommonKeys));
    }
    if (element.word == Statement::kMarkup) throw Mistake(element.origin, "SVG belongs inside a drawing");
    throw Mistake(element.origin, "there is no element or piece '" + element.word + "' here");
}

Box boxOf(const Statement& element, const Arguments& arguments) {
    if (element.word == "circle" || element.word == "ellipse") {
        // A circle with its centre at 50,40 and a radius of 10 gives the corner 40,30 and sides of
        // 20.
        const double rx = arguments.size(element.word == "circle" ? "r" : "rx");
        const double ry = arguments.size(element.word == "circle" ? "r" : "ry");
        return {arguments.number("cx") - rx, arguments.number("cy") - ry, 2 * rx, 2 * ry};
    }
    const bool square = element.word == "emoji";
    return {arguments.number("x"), arguments.number("y"), arguments.size(square ? "size" : "w"),
            arguments.size(square ? "size" : "h")};
}

runtime::pack::TextStyle textStyleOf(const Arguments& arguments) {
    runtime::pack::TextStyle style;
    // choice gives the position in the list, or 0 when the key is missing. The words must
    // therefore stand in the order of the enumerators, and the first is the default.
    style.font = static_cast<runtime::pack::Font>(arguments.choice("font", {"sans", "bold", "title"}));
    style.align = static_cast<runtime::pack::Align>(arguments.choice("align", {"left", "center", "right"}));
    style.size = arguments.has("size") ? arguments.size("size") : kTextSize;
    style.leading = arguments.number("leading", 0);
    style.color = Colour::parse(arguments.text("color", kInk), arguments.origin()).rgb;
    style.outlined = arguments.has("outline");
    if (style.outlined) style.outlineColor = Colour::parse(arguments.text("outline"), arguments.origin()).rgb;
    style.wraps = arguments.flag("wrap", false);
    // Without `valign`, wrapped text starts at the top and unwrapped text sits in the middle.
    style.middle = arguments.has("valign") ? arguments.choice("valign", {"top", "middle"}) == 1 : !style.wraps;
    style.shrinks = arguments.flag("fit", !style.wraps);
    style.editable = arguments.flag("input", false);
    return style;
}

}  // namespace assets
