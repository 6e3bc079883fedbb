/*
 * Builds a font from an XML description by cutting each glyph's picture out of one texture, and
 * lays out single lines with it. Installed fonts are kept by face name in storage that belongs to
 * the run, and later lookups by name read from there.
 */
#include "runtime/scene/BitmapFont.h"

#include <vector>

#include "runtime/core/Numbers.h"
#include "runtime/scene/TextureAtlas.h"
#include "runtime/text/Utf8.h"

namespace runtime {
namespace {

struct InstalledFonts {
    std::map<std::string, BitmapFont, std::less<>> byFace;
};

}  // namespace

BitmapFont::BitmapFont(const PictureRef& texture, const XmlElement& description, double scale)
    : face_(description.child("info").attribute("face")),
      size_(toNumber(description.child("info").attribute("size")) / scale),
      lineHeight_(toNumber(description.child("common").attribute("lineHeight")) / scale) {
    for (const XmlElement& glyph : description.child("chars").childrenNamed("char")) {
        const auto length = [&](std::string_view name) { return toNumber(glyph.attribute(name)) / scale; };
        // A glyph with an empty region gets a null picture but is still stored, so its advance
        // keeps its room in the line.
        glyphs_[toInt(toNumber(glyph.attribute("id")))] = {
            TextureAtlas::cut(texture, glyph, scale), {length("xoffset"), length("yoffset")}, length("xadvance")};
    }
}

void BitmapFont::install(BitmapFont font) {
    // The name is copied first, because the same call below moves the font that holds it.
    const std::string face = font.face_;
    runLong<InstalledFonts>().byFace.insert_or_assign(face, std::move(font));
}

const BitmapFont* BitmapFont::find(std::string_view face) {
    const auto& fonts = runLong<InstalledFonts>().byFace;
    const auto found = fonts.find(face);
    return found == fonts.end() ? nullptr : &found->second;
}

void BitmapFont::draw(std::string_view text, Canvas& canvas, const Paint& paint) const {
    std::vector<const Glyph*> line;
    Point pen{0, -lineHeight_ / 2};
    for (const char32_t character : decodeUtf8(text)) {
        const auto found = glyphs_.find(character);
        if (found == glyphs_.end()) continue;
        line.push_back(&found->second);
        // Ends half the line's width left of the origin: advances of 10 and 20 give -15, so the
        // glyphs start at -15 and -5.
        pen.x -= found->second.advance / 2;
    }
    for (const Glyph* glyph : line) {
        const Point corner = pen + glyph->offset;
        canvas.draw(glyph->picture, paint.nested(Matrix::translation(corner.x, corner.y)));
        pen.x += glyph->advance;
    }
}

}  // namespace runtime
