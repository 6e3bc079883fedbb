/*
 * Cuts named regions out of one texture and finds them again by name or by prefix.
 */
#include "runtime/scene/TextureAtlas.h"

#include "runtime/core/Numbers.h"

namespace runtime {

TextureAtlas::TextureAtlas(const PictureRef& whole, const XmlElement& description, double scale) {
    for (const XmlElement& region : description.childrenNamed("region")) {
        // Regions that come out empty are left out; of two with the same name, the first stays.
        if (auto texture = cut(whole, region, scale)) regions_.emplace(region.attribute("name"), std::move(texture));
    }
}

PictureRef TextureAtlas::texture(std::string_view name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : found->second;
}

std::vector<PictureRef> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<PictureRef> found;
    // Names are sorted, so those sharing a prefix lie together and the walk can end at the first
    // that lacks it.
    for (auto each = regions_.lower_bound(prefix); each != regions_.end() && each->first.starts_with(prefix); ++each) {
        found.push_back(each->second);
    }
    return found;
}

PictureRef TextureAtlas::cut(const PictureRef& whole, const XmlElement& region, double scale) {
    if (!whole) return nullptr;
    const auto length = [&](std::string_view name) { return toNumber(region.attribute(name)) / scale; };
    // At a scale of 2, an x of 64 becomes 32. Whatever reaches beyond the texture is trimmed off.
    const Rect area = Rect{length("x"), length("y"), length("width"), length("height")}.intersection(whole->bounds());
    return area.empty() ? nullptr : Picture::region(whole, area);
}

}  // namespace runtime
