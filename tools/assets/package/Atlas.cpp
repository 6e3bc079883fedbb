/*
 * Composes a picture and its XML description for an atlas or a bitmap font. Both place their
 * regions with the same shelf layout, which adds to the picture's markup and returns the boxes;
 * the descriptions are then written from those boxes, so the two agree.
 */
#include "package/Atlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "clips/Painter.h"
#include "runtime/text/Utf8.h"

namespace assets {
namespace {

// Limits where a shelf breaks, not the width of the picture: a single wider region still makes it
// wider.
constexpr double kShelfWidth = 512;
/// Keeps a region's edge from picking up its neighbour when it is drawn smoothly.
constexpr double kGap = 2;
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

struct Region {
    std::string name;
    Box box;
    // Kept so that a mistake found after the layout can still name its line.
    Origin origin;
};

std::string attributesOf(const Box& box) {
    return attribute("x", box.x) + attribute("y", box.y) + attribute("width", box.width) +
           attribute("height", box.height);
}

/// Draws the block's regions onto the picture, left to right on shelves.
std::vector<Region> shelve(const Statement& atlas, const std::string& word, Picture& picture, Painter painter) {
    std::vector<Region> regions;
    // The size starts with the gap at the left and top edges and then grows with each region.
    picture.width = picture.height = kGap;
    double x = kGap;
    double y = kGap;
    for (const Statement& statement : atlas.block) {
        if (statement.word != word)
            throw Mistake(statement.origin, "only '" + word + "' belongs in '" + atlas.word + "'");
        const Arguments arguments(statement, "name w h", "view");
        const std::string& name = arguments.text("name");
        if (std::any_of(regions.begin(), regions.end(), [&](const Region& other) { return other.name == name; })) {
            arguments.fail("there is already one named '" + name + "'");
        }
        // Sizes are rounded up, so that every region starts and ends on a whole unit.
        Box box{x, y, std::ceil(arguments.size("w")), std::ceil(arguments.size("h"))};
        // Widths of 300 and 250 do not share a shelf: the second would start at 304 and end at
        // 554. It moves below everything placed so far. The first region of a shelf stays where it
        // is, however wide, since a new shelf would not help it.
        if (x > kGap && x + box.width > kShelfWidth) {
            box.x = kGap;
            box.y = y = picture.height;
        }
        x = box.x + box.width + kGap;
        picture.width = std::max(picture.width, x);
        picture.height = std::max(picture.height, y + box.height + kGap);
        // The nested svg gives each region its own origin, so its drawing starts at 0, 0.
        picture.markup += "<svg" + attributesOf(box) + ">\n" +
                          painter.drawing(statement.block, arguments, box.width, box.height) + "</svg>\n";
        regions.push_back({name, box, statement.origin});
    }
    return regions;
}

double codePointOf(const Region& glyph) {
    const std::u32string codes = runtime::decodeUtf8(glyph.name);
    // Counts code points, so a letter with a separate combining mark is refused.
    if (codes.size() != 1) throw Mistake(glyph.origin, "a glyph is named by its one character");
    return codes.front();
}

}  // namespace

Atlas composeAtlas(const Statement& atlas, const std::string& name, const std::filesystem::path& artFolder) {
    Atlas result;
    result.description = kDeclaration + "<atlas" + attribute("image", name + ".png") + ">\n";
    for (const Region& region : shelve(atlas, "region", result.picture, Painter(artFolder))) {
        result.description += "  <region" + attribute("name", region.name) + attributesOf(region.box) + "/>\n";
    }
    result.description += "</atlas>\n";
    return result;
}

Atlas composeFont(const Statement& font, const std::string& name, double size, const std::filesystem::path& artFolder) {
    Atlas result;
    std::string characters;
    double lineHeight = 0;
    // The characters are gathered first, because the line height is written before them but is
    // known only once the tallest glyph has been seen.
    for (const Region& glyph : shelve(font, "glyph", result.picture, Painter(artFolder))) {
        lineHeight = std::max(lineHeight, glyph.box.height);
        characters += "    <char" + attribute("id", codePointOf(glyph)) + attributesOf(glyph.box) +
                      R"( xoffset="0" yoffset="0")" + attribute("xadvance", glyph.box.width) + "/>\n";
    }
    result.description = kDeclaration + "<font>\n  <info" + attribute("face", name) + attribute("size", size) +
                         "/>\n  <common" + attribute("lineHeight", lineHeight) + attribute("base", size) +
                         "/>\n  <chars>\n" + characters + "  </chars>\n</font>\n";
    return result;
}

}  // namespace assets
