/*
 * Looks up pictures by name through AssetsManage. A lookup that finds nothing is reported once and
 * still returns its empty result, so callers get an empty reference or list, not an exception from
 * here.
 */
#include "framework/gpu/Textures.h"

#include "framework/gpu/AssetsManage.h"
#include "runtime/core/Console.h"

namespace framework {
namespace {

void reportMissing(const std::string& atlasName, const std::string& name) {
    runtime::Console::error("no texture " + name + " is registered" + (atlasName.empty() ? "" : " in " + atlasName));
}

}  // namespace

runtime::PictureRef textureOf(const std::string& atlasName, const std::string& textureName) {
    runtime::PictureRef texture;
    if (atlasName.empty()) {
        texture = AssetsManage::getTexture(textureName);
    } else if (const auto atlas = AssetsManage::getTextureAtlas(atlasName)) {
        texture = atlas->texture(textureName);
    }
    // An unknown atlas and an unknown region both leave `texture` empty and end in this one
    // report.
    if (!texture) reportMissing(atlasName, textureName);
    return texture;
}

std::vector<runtime::PictureRef> framesOf(const std::string& atlasName, const std::string& prefix) {
    std::vector<runtime::PictureRef> frames;
    // Unlike textureOf(), an empty atlas name does not switch to loose textures here.
    if (const auto atlas = AssetsManage::getTextureAtlas(atlasName)) frames = atlas->textures(prefix);
    if (frames.empty()) reportMissing(atlasName, prefix);
    return frames;
}

}  // namespace framework
