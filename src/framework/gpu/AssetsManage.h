#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/core/RunScope.h"
#include "runtime/display/Picture.h"
#include "runtime/scene/TextureAtlas.h"

namespace runtime {
class Sound;
}

namespace framework {

/// The GPU scene's textures, atlases and one bitmap font, by name. A name keeps what was first registered under it.
class AssetsManage {
public:
    using Texture = runtime::PictureRef;
    using Atlas = std::shared_ptr<const runtime::TextureAtlas>;

    static AssetsManage& instance() { return runtime::runLong<AssetsManage>(); }

    /// The texture of that name. A source that is no picture registers nothing and gives null.
    static Texture addTexture(const std::string& name, const runtime::PictureRef& source);
    /// The same from the bytes of an image file.
    static Texture addTexture(const std::string& name, runtime::Bytes file);
    /// Null for an unknown name.
    static Texture getTexture(const std::string& name);

    /// The atlas of that name. Its whole texture is registered under the name too, and an earlier one is used.
    static Atlas addTextureAtlas(const std::string& name, const runtime::PictureRef& source,
                                 const runtime::XmlElement& description);
    /// Null for an unknown name.
    static Atlas getTextureAtlas(const std::string& name);

    /// Throws std::invalid_argument for an unknown name.
    static std::shared_ptr<runtime::Sound> getSound(const std::string& name);

    /// Installs a bitmap font on a registered texture. Only the first call of a run acts.
    static void loadBitmapFonts(const std::string& textureName, const runtime::XmlElement& description);

    /// How many units of a source make one design pixel: 1 or 2.
    static int contentScaleFactor() { return instance().contentScaleFactor_; }
    /// Forgets every texture; the atlases stay.
    static void setContentScaleFactor(double factor);

    std::map<std::string, std::shared_ptr<runtime::Sound>> sounds;

private:
    std::map<std::string, Texture> textures_;
    std::map<std::string, Atlas> atlases_;
    bool fontLoaded_ = false;
    int contentScaleFactor_ = 1;
};

}  // namespace framework
