/*
 * Turns a drawing's markup into a complete SVG document and orders its PNG from the oven, with the
 * document as the recipe. When the job runs, emoji are drawn to files of their own, the SVG is
 * rendered, and the density is written into the PNG.
 */
#include "baking/Pictures.h"

#include <cmath>

#include "baking/Emoji.h"
#include "baking/Files.h"
#include "language/Sums.h"
#include "runtime/movie/Png.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

std::string document(const Picture& picture) {
    // Rounds up to whole pixels. The view box is computed back from them, so the scale stays
    // exact: 10.3 wide at density 2 without bleed gives 21 pixels and a view box of 10.5.
    const auto pixels = [&](double side) { return std::ceil((side + 2 * picture.bleed) * picture.density); };
    const double width = pixels(picture.width);
    const double height = pixels(picture.height);
    const std::string corner = numberText(-picture.bleed);
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + numberText(width) + "\" height=\"" +
           numberText(height) + "\" viewBox=\"" + corner + " " + corner + " " + numberText(width / picture.density) +
           " " + numberText(height / picture.density) + "\">\n" + picture.markup + "</svg>\n";
}

/// Emoji are drawn to files beside the SVG, because its renderer cannot draw them in colour.
std::string withEmojiFiles(std::string svg, const fs::path& folder) {
    const std::string opening = "href=\"" + std::string(kEmojiAddress);
    int count = 0;
    for (std::size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at)) {
        const std::size_t start = at + opening.size();
        const std::size_t end = svg.find('"', start);
        const std::string file = "emoji" + std::to_string(++count) + ".png";
        drawEmoji(svg.substr(start, end - start), folder / file);
        // Replaces up to the closing quote, which stays. The new address has no colon after
        // "emoji", so the search from the same place does not find it again.
        svg.replace(at, end - at, "href=\"" + file);
    }
    return svg;
}

}  // namespace

fs::path orderPicture(Oven& oven, const Picture& picture, const Origin& origin) {
    const std::string svg = document(picture);
    // The job runs later, in bake(), so it holds copies instead of references to the picture.
    return oven.order(svg, ".png", origin, [svg, density = picture.density](const fs::path& result) {
        const fs::path source = result.parent_path() / "drawing.svg";
        // The SVG lies in the same folder as the emoji files, because it names them without a
        // path.
        updateFile(source, withEmojiFiles(svg, result.parent_path()));
        runProgram({"rsvg-convert", "--output", result, source});
        updateFile(result, runtime::asText(runtime::withPngDensity(runtime::asBytes(readFile(result)), density)));
    });
}

}  // namespace assets
