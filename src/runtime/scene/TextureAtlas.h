#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Picture.h"
#include "runtime/xml/Xml.h"

namespace runtime {

/// The named regions of one texture.
class TextureAtlas {
public:
    /// `description` is a TextureAtlas element (docs/clip-format.md), `scale` of whose units make a design pixel.
    TextureAtlas(const PictureRef& whole, const XmlElement& description, double scale = 1);

    /// Null for an unknown name.
    PictureRef texture(std::string_view name) const;
    /// The regions whose names begin with the prefix, in the order of their names.
    std::vector<PictureRef> textures(std::string_view prefix) const;

    /// The part of a texture that an element's x, y, width and height describe.
    static PictureRef cut(const PictureRef& whole, const XmlElement& region, double scale);

private:
    std::map<std::string, PictureRef, std::less<>> regions_;
};

}  // namespace runtime
