/*
 * Registers pictures, atlases and a font in tables shared for the run. Sources are scaled to
 * design size on entry, so the content scale factor has to be set before anything is loaded.
 * Atlases and the font build on textures registered under a name.
 */
#include "framework/gpu/AssetsManage.h"

#include <stdexcept>
#include <utility>

#include "runtime/scene/BitmapFont.h"

namespace framework {
namespace {

// Uses find() rather than operator[], so asking for an unknown name leaves no empty entry behind.
template <class Asset>
Asset lookUp(const std::map<std::string, Asset>& table, const std::string& name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

// At factor 2 a 200 by 100 source becomes 100 by 50; at factor 1 the source itself is returned.
runtime::PictureRef shrunk(const runtime::PictureRef& source, double factor) {
    if (factor == 1) return source;
    runtime::Canvas canvas;
    canvas.draw(source, {.matrix = runtime::Matrix::scaling(1 / factor, 1 / factor)});
    return canvas.toPicture(canvas.extent());
}

}  // namespace

AssetsManage::Texture AssetsManage::addTexture(const std::string& name, const runtime::PictureRef& source) {
    if (source && !getTexture(name)) instance().textures_[name] = shrunk(source, contentScaleFactor());
    return getTexture(name);
}

AssetsManage::Texture AssetsManage::addTexture(const std::string& name, runtime::Bytes file) {
    // The file is turned into a picture before the name is checked, so a repeated name still costs
    // that work.
    return addTexture(name, runtime::Picture::fromFile(name, std::move(file)));
}

AssetsManage::Texture AssetsManage::getTexture(const std::string& name) { return lookUp(instance().textures_, name); }

AssetsManage::Atlas AssetsManage::addTextureAtlas(const std::string& name, const runtime::PictureRef& source,
                                                  const runtime::XmlElement& description) {
    if (Atlas known = getTextureAtlas(name)) return known;
    // Without a texture no atlas is stored, so a later call with a valid source can still succeed.
    const Texture texture = addTexture(name, source);
    if (!texture) return nullptr;
    return instance().atlases_[name] =
               std::make_shared<runtime::TextureAtlas>(texture, description, contentScaleFactor());
}

AssetsManage::Atlas AssetsManage::getTextureAtlas(const std::string& name) { return lookUp(instance().atlases_, name); }

std::shared_ptr<runtime::Sound> AssetsManage::getSound(const std::string& name) {
    if (auto sound = lookUp(instance().sounds, name)) return sound;
    throw std::invalid_argument("Sound not found: " + name);
}

void AssetsManage::loadBitmapFonts(const std::string& textureName, const runtime::XmlElement& description) {
    // The flag is set before the font is built, so the texture must already be registered at the
    // first call.
    if (std::exchange(instance().fontLoaded_, true)) return;
    runtime::BitmapFont::install(runtime::BitmapFont(getTexture(textureName), description, contentScaleFactor()));
}

void AssetsManage::setContentScaleFactor(double factor) {
    // The stored textures were scaled by the previous factor and have to be added again.
    instance().textures_.clear();
    // Only 1 and 2 result: 1.4 gives 1, 1.5 gives 2.
    instance().contentScaleFactor_ = factor < 1.5 ? 1 : 2;
}

}  // namespace framework
