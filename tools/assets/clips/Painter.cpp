/*
 * Writes the SVG text of one picture. picture() is the way in from clips: it joins the markup of
 * an element with its box and bleed. markup() picks the writer for the word, and a drawing leads
 * back through blockMarkup and placedMarkup to markup() for the elements inside it. Each writer
 * draws from (0, 0), and placedMarkup moves the result into place with a transform. Gradients and
 * filters are referred to by ids from one counter, so a single painter must write the whole of a
 * picture or ids would clash.
 */
#include "clips/Painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "baking/Files.h"
#include "language/Colour.h"
#include "language/Sums.h"

namespace assets {
namespace {

using runtime::pack::Align;
using runtime::pack::Font;

constexpr const char* kSoftShadow = "3,3,#9A5A4A24";
/// A blur has faded from sight this many times its deviation away.
constexpr double kBlurReach = 2.5;

// This covers text content and values in double quotes, the two places where it is used. Text that
// is already escaped would be escaped twice.
std::string escaped(const std::string& text) {
    std::string result;
    for (const char character : text) {
        switch (character) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '"': result += "&quot;"; break;
            default: result += character;
        }
    }
    return result;
}

struct Shadow {
    double drop = 0;
    double blur = 0;
    Colour colour;
};

std::optional<Shadow> shadowOf(const Arguments& arguments) {
    const std::string written = arguments.text("shadow", "no");
    if (!isTrue(written)) return std::nullopt;
    const std::vector<std::string> parts = split(written == "yes" ? kSoftShadow : written, ',');
    if (parts.size() != 3 || !asNumber(parts[0]) || !asNumber(parts[1])) {
        arguments.fail("'shadow' is yes, no or dy,blur,colour");
    }
    return Shadow{*asNumber(parts[0]), *asNumber(parts[1]), Colour::parse(parts[2], arguments.origin())};
}

// How far paint reaches beyond the box, in whole units. A stroke straddles its outline, so half
// its width lies outside, and round joins add no more. The soft shadow reaches 3 + 3 * 2.5 = 10.5,
// which beside the 1 of a line of 2 is the larger and rounds up to 11. A written `bleed` can raise
// the result but not lower it.
double bleedOf(const Arguments& arguments) {
    const double stroke = arguments.text("stroke", "none") == "none" ? 0 : arguments.number("line", 1) / 2;
    const auto shadow = shadowOf(arguments);
    const double shade = shadow ? std::abs(shadow->drop) + shadow->blur * kBlurReach : 0;
    return std::ceil(std::max({stroke, shade, arguments.number("bleed", 0)}));
}

std::string roundedRectangle(const Arguments& arguments, const Box& box) {
    std::vector<double> radii = arguments.numbers("r");
    // The radii run clockwise from the top left corner. One value serves all four, and none means
    // square corners.
    if (radii.size() <= 1) radii.assign(4, radii.empty() ? 0 : radii[0]);
    if (radii.size() != 4) arguments.fail("'r' is one radius or four");
    // Corners that would overlap on a side shrink, all by the same share.
    double share = 1;
    // Side i joins corners i and i + 1, so even sides are measured against the width and odd ones
    // against the height. A box of 100 by 40 with radius 30 needs 60 on its short sides, so the
    // share is 40 / 60 and each radius becomes 20.
    for (std::size_t i = 0; i < radii.size(); ++i) {
        const double both = radii[i] + radii[(i + 1) % radii.size()];
        if (both > 0) share = std::min(share, (i % 2 == 0 ? box.width : box.height) / both);
    }
    for (double& radius : radii) radius *= share;

    const auto point = [](double x, double y) { return numberText(x) + " " + numberText(y); };
    const auto corner = [&](double radius, double x, double y) {
        return "A" + point(radius, radius) + " 0 0 1 " + point(x, y);
    };
    const double w = box.width;
    const double h = box.height;
    return "M" + point(0, radii[0]) + corner(radii[0], radii[0], 0) + "L" + point(w - radii[1], 0) +
           corner(radii[1], w, radii[1]) + "L" + point(w, h - radii[2]) + corner(radii[2], w - radii[2], h) + "L" +
           point(radii[3], h) + corner(radii[3], 0, h - radii[3]) + "Z";
}

std::string lettering(const Arguments& arguments, const Box& box) {
    constexpr double kBaselineBelowMiddle = 0.37;
    constexpr double kOutlineShare = 0.18;
    const runtime::pack::TextStyle style = textStyleOf(arguments);
    const double x = style.align == Align::Left ? 0 : style.align == Align::Center ? box.width / 2 : box.width;
    // The text is a single line, and y is its baseline, so it lies below the middle to make the
    // letters look centred: size 18 in a height of 40 gives 20 + 6.66.
    std::string text = "<text" + attribute("x", x) +
                       attribute("y", box.height / 2 + style.size * kBaselineBelowMiddle) +
                       attribute("text-anchor", style.align == Align::Left     ? "start"
                                                : style.align == Align::Center ? "middle"
                                                                               : "end") +
                       attribute("font-family", style.font == Font::Title ? "LXGW WenKai" : "Noto Sans CJK SC") +
                       attribute("font-weight", style.font == Font::Bold ? "bold" : "normal") +
                       attribute("font-size", style.size) + attribute("fill", Colour{style.color}.text());
    if (style.outlined) {
        // With the stroke painted first, the fill covers its inner half, so the outline does not
        // thin the letters and shows 0.09 of the size around them.
        text += attribute("stroke", Colour{style.outlineColor}.text()) +
                attribute("stroke-width", style.size * kOutlineShare) +
                R"( stroke-linejoin="round" paint-order="stroke")";
    }
    return text + ">" + escaped(arguments.text("words")) + "</text>\n";
}

// The inner svg element maps `viewBox` onto the given size, keeping proportions and centring the
// result: a view of 200 by 100 in a box of 100 by 100 is halved and leaves 25 free above and
// below. Visible overflow lets strokes and shadows pass the edge.
std::string fitted(const std::string& inner, const std::string& viewBox, double width, double height) {
    return "<svg" + attribute("width", width) + attribute("height", height) + attribute("viewBox", viewBox) +
           " overflow=\"visible\">\n" + inner + "</svg>\n";
}

}  // namespace

std::string attribute(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + escaped(value) + "\"";
}

std::string attribute(const std::string& name, double value) { return attribute(name, numberText(value)); }

Picture Painter::picture(const Statement& element, const Arguments& arguments) {
    const Box box = boxOf(element, arguments);
    const int density = arguments.has("density") ? arguments.choice("density", {"1", "2", "3", "4"}) + 1 : kDensity;
    return {markup(element, arguments, box), box.width, box.height, bleedOf(arguments), density};
}

std::string Painter::drawing(const std::vector<Statement>& block, const Arguments& arguments, double width,
                             double height) {
    std::vector<double> view = arguments.numbers("view");
    // Without a view the block is drawn in the units of the box, and width and height play no
    // part.
    if (view.empty()) return blockMarkup(block);
    // Two numbers are a size at the origin: 200,100 becomes 0 0 200 100.
    if (view.size() == 2) view.insert(view.begin(), {0, 0});
    if (view.size() != 4) arguments.fail("'view' is w,h or x,y,w,h");
    std::string viewBox;
    for (const double number : view) viewBox += (viewBox.empty() ? "" : " ") + numberText(number);
    return fitted(blockMarkup(block), viewBox, width, height);
}

std::string Painter::blockMarkup(const std::vector<Statement>& block) {
    std::string result;
    for (const Statement& each : block)
        result += each.word == Statement::kMarkup ? rawMarkup(each) : placedMarkup(each);
    return result;
}

std::string Painter::rawMarkup(const Statement& line) {
    const std::string& text = line.arguments[0].value;
    if (!text.ends_with('>')) throw Mistake(line.origin, "a line of markup ends with >");
    // A line that closes itself, is a declaration or holds a closing tag is complete, so it can
    // have no block.
    if (text.ends_with("/>") || text.starts_with("<?") || text.find("</") != std::string::npos) {
        refuseBlock(line);
        return text + "\n";
    }
    // Any other line opens an element around its indented block. The closing tag takes the name
    // from the opening one, up to its first space or its end.
    return text + "\n" + blockMarkup(line.block) + "</" + text.substr(1, text.find_first_of(" >") - 1) + ">\n";
}

std::string Painter::placedMarkup(const Statement& element) {
    const Arguments arguments = elementArguments(element);
    const bool isGroup = element.word == "group";
    if (element.word == "place") arguments.fail("a drawing cannot hold a symbol");
    const Box box = isGroup ? Box{arguments.number("x", 0), arguments.number("y", 0)} : boxOf(element, arguments);

    // SVG applies this list from right to left: the content is scaled, then turned about its box's
    // corner, and moved last. Another order would scale or turn the offset as well.
    std::string transform = "translate(" + numberText(box.x) + " " + numberText(box.y) + ")";
    if (arguments.has("rotate")) transform += " rotate(" + numberText(arguments.number("rotate")) + ")";
    if (arguments.has("scale")) transform += " scale(" + numberText(arguments.number("scale")) + ")";
    const std::string opacity = arguments.has("alpha") ? attribute("opacity", arguments.number("alpha")) : "";
    return "<g" + attribute("transform", transform) + opacity + ">\n" +
           (isGroup ? blockMarkup(element.block) : markup(element, arguments, box)) + "</g>\n";
}

std::string Painter::markup(const Statement& element, const Arguments& arguments, const Box& box) {
    const std::string& word = element.word;
    if (word == "rect") return shape("path" + attribute("d", roundedRectangle(arguments, box)), arguments, box);
    if (word == "path") return shape("path" + attribute("d", arguments.text("data")), arguments, box);
    if (word == "circle" || word == "ellipse") {
        return shape("ellipse" + attribute("cx", box.width / 2) + attribute("cy", box.height / 2) +
                         attribute("rx", box.width / 2) + attribute("ry", box.height / 2),
                     arguments, box);
    }
    if (word == "emoji") {
        return "<image" + attribute("href", std::string(kEmojiAddress) + arguments.text("character")) +
               attribute("width", box.width) + attribute("height", box.height) + "/>\n";
    }
    if (word == "svg") return fileMarkup(arguments, box);
    if (word == "drawing") return drawing(element.block, arguments, box.width, box.height);
    if (word == "label") return lettering(arguments, box);
    // Reached by words that the element table knows but a drawing cannot show, such as text and
    // area. fail throws, so nothing has to be returned.
    arguments.fail("it cannot be part of a drawing");
}

std::string Painter::shape(const std::string& outline, const Arguments& arguments, const Box& box) {
    if (!arguments.has("fill") && !arguments.has("stroke")) arguments.fail("it needs a fill or a stroke");
    // Collects what must come before the shape: its shadow, and the gradient definitions that
    // paint() appends. It is therefore written out only after both calls to paint().
    std::string before;
    if (const auto shadow = shadowOf(arguments)) {
        const std::string id = newId();
        // The filter region is in user units and has to hold the whole blur. A box of 100 by 50
        // with the soft shadow and no stroke has a reach of 11, so the region starts at -11,-11
        // and measures 122 by 72.
        const double reach = bleedOf(arguments);
        before = "<filter" + attribute("id", id) +
                 " filterUnits=\"userSpaceOnUse\" color-interpolation-filters=\"sRGB\"" + attribute("x", -reach) +
                 attribute("y", -reach) + attribute("width", box.width + 2 * reach) +
                 attribute("height", box.height + 2 * reach) + "><feGaussianBlur" +
                 attribute("stdDeviation", shadow->blur) + "/></filter>\n<" + outline +
                 attribute("fill", shadow->colour.text()) + attribute("filter", "url(#" + id + ")") +
                 attribute("transform", "translate(0 " + numberText(shadow->drop) + ")") + "/>\n";
    }
    std::string paints = attribute("fill", paint(arguments.text("fill", "none"), arguments.origin(), before));
    if (arguments.has("stroke")) {
        paints += attribute("stroke", paint(arguments.text("stroke"), arguments.origin(), before)) +
                  attribute("stroke-width", arguments.number("line", 1)) +
                  R"( stroke-linecap="round" stroke-linejoin="round")";
    }
    return before + "<" + outline + paints + "/>\n";
}

std::string Painter::paint(const std::string& written, const Origin& origin, std::string& definitions) {
    if (written == "none") return written;
    const std::size_t colon = written.find(':');
    if (colon == std::string::npos) return Colour::parse(written, origin).text();

    const std::string direction = written.substr(0, colon);
    const std::vector<std::string> stops = split(written.substr(colon + 1), ',');
    if ((direction != "down" && direction != "right" && direction != "radial") || stops.size() < 2) {
        throw Mistake(origin, "a gradient is down:, right: or radial: and two or more colours, not '" + written + "'");
    }
    const std::string id = newId();
    const std::string tag = direction == "radial" ? "radialGradient" : "linearGradient";
    // A linear gradient runs from left to right by default, so only `down` needs its end point
    // set.
    definitions += "<" + tag + attribute("id", id) + (direction == "down" ? R"( x2="0" y2="1">)" : ">");
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const Colour colour = Colour::parse(stops[i], origin);
        // Stops are spread evenly: three colours lie at 0, 0.5 and 1. The check for two or more
        // keeps the divisor above zero, and the casts keep the division from dropping its
        // fraction.
        definitions += "<stop" + attribute("offset", static_cast<double>(i) / static_cast<double>(stops.size() - 1)) +
                       attribute("stop-color", Colour{colour.rgb}.text()) +
                       attribute("stop-opacity", static_cast<double>(colour.alpha) / Colour::kOpaque) + "/>";
    }
    definitions += "</" + tag + ">\n";
    return "url(#" + id + ")";
}

std::string Painter::fileMarkup(const Arguments& arguments, const Box& box) const {
    const std::string file = readSource(artFolder_ / arguments.text("file"), arguments.origin());
    // What precedes the root tag, such as an XML declaration, is dropped, since it may not stand
    // inside another element.
    const std::size_t root = file.find("<svg");
    if (root == std::string::npos) arguments.fail(arguments.text("file") + " is not an SVG file");
    const std::string rootTag = file.substr(root, file.find('>', root) - root);
    const auto side = [&](const std::string& name) {
        // The space before the name keeps stroke-width from matching width.
        const std::size_t key = rootTag.find(" " + name + "=\"");
        if (key == std::string::npos) arguments.fail(arguments.text("file") + " does not state its " + name);
        const std::size_t start = rootTag.find('"', key) + 1;
        return rootTag.substr(start, rootTag.find('"', start) - start);
    };
    // The sides go into the view box as written, so the file must state them as plain numbers.
    return fitted(file.substr(root), "0 0 " + side("width") + " " + side("height"), box.width, box.height);
}

}  // namespace assets
