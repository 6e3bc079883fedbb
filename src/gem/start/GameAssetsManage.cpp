/*
 * Registers textures, atlases and the font with AssetsManage under the names that views use to
 * find them. The loaded groups supply three atlases, while the backgrounds, the font and the
 * board's atlas come from the module's own symbols. GameAssetsManage::init() needs the IMG1 and
 * XML1 groups loaded; the board's atlas waits until a SuperGem is built.
 */
#include "gem/start/GameAssetsManage.h"

#include <array>

#include "framework/gpu/AssetsManage.h"
#include "framework/loading/MovieLibraryManage.h"
#include "gem/board/GlobalData.h"
#include "runtime/core/Console.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Image.h"
#include "runtime/movie/SymbolDomain.h"

namespace gem {
namespace {

using framework::AssetsManage;
using runtime::SymbolDomain;

/// In the order of the configuration's items.
constexpr std::array kLoadedAtlases{"plainList", "bulletList", "effectList"};
constexpr std::array<const char*, 4> kBackgrounds{MapLink::kBoardBackground, "BGUI2", "BGUI3", "BGUI4"};

// A description that cannot be parsed is logged and replaced by an empty element, so the start-up
// goes on.
runtime::XmlElement description(const std::string& name, std::string_view text) {
    if (auto root = runtime::parseXml(text)) return std::move(*root);
    runtime::Console::error("the description of " + name + " is missing or damaged");
    return {};
}

runtime::XmlElement carriedDescription(const std::string& name) {
    // A missing text is passed on as empty text, so description() needs no separate case for it.
    return description(name, SymbolDomain::instance().findText(name).value_or(""));
}

}  // namespace

void GameAssetsManage::init() {
    using Groups = framework::MovieLibraryManage;
    const auto images = Groups::instance().getData(Groups::IMG1);
    const auto texts = Groups::instance().getData(Groups::XML1);
    // The position alone links a name to its data: picture 0 and text 0 both belong to
    // `plainList`. Reordering the names or the configuration's items would mix up the atlases.
    for (std::size_t item = 0; item < kLoadedAtlases.size(); ++item) {
        const std::string name = kLoadedAtlases[item];
        AssetsManage::addTextureAtlas(name, images->pictureAt(item), description(name, texts->textAt(item)));
    }
    MapLink::init();
    FontsManage::init();
}

void MapLink::init() {
    for (const char* name : kBackgrounds) {
        const auto clip = SymbolDomain::instance().makeClip(name);
        // The image takes the clip's own size in whole pixels.
        runtime::Image image(runtime::toInt(clip->width()), runtime::toInt(clip->height()), 0);
        image.draw(*clip);
        // The texture keeps the clip's name, by which MapLayerSurface asks for the board's
        // background.
        AssetsManage::addTexture(name, image.picture());
    }
}

void FontsManage::init() {
    // The font is loaded under the same name as its texture, which is registered first.
    AssetsManage::addTexture(font1, SymbolDomain::instance().findImage(font1));
    AssetsManage::loadBitmapFonts(font1, carriedDescription(font1));
}

AssestManage::AssestManage() {
    AssetsManage::addTextureAtlas(GlobalData::GEM_ASSETS, SymbolDomain::instance().findImage(GlobalData::GEM_ASSETS),
                                  carriedDescription(GlobalData::GEM_ASSETS));
}

}  // namespace gem
