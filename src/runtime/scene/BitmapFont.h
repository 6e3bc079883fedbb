#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/core/RunScope.h"
#include "runtime/display/Canvas.h"
#include "runtime/xml/Xml.h"

namespace runtime {

/// Glyphs that are regions of one texture.
class BitmapFont {
public:
    /// `description` is a font element (docs/clip-format.md), `scale` of whose units make a design pixel.
    BitmapFont(const PictureRef& texture, const XmlElement& description, double scale = 1);

    /// Offers the font to every SceneText of the run, under the face name of its description.
    static void install(BitmapFont font);
    /// Null when none of that name is installed.
    static const BitmapFont* find(std::string_view face);

    /// The size at which its glyphs were drawn.
    double size() const { return size_; }
    /// Draws one line, centred on the origin. Characters that the font lacks are skipped.
    void draw(std::string_view text, Canvas& canvas, const Paint& paint) const;

private:
    struct Glyph {
        PictureRef picture;
        Point offset;
        double advance = 0;
    };

    std::string face_;
    double size_;
    double lineHeight_;
    std::map<char32_t, Glyph> glyphs_;
};

}  // namespace runtime
