#pragma once

#include <string>

#include "framework/clock/EnterFrameManage.h"
#include "framework/gpu/Textures.h"
#include "framework/gpu/Wrapper.h"
#include "runtime/scene/SceneImage.h"

namespace framework {

/// An image of the GPU scene, made from a registered name.
class SImage : public Wrapper<runtime::SceneImage> {
public:
    /// Shows a region of the atlas or, with an empty atlas name, a loose texture.
    SImage(const std::string& atlasName, const std::string& textureName) : Wrapper(textureOf(atlasName, textureName)) {}

    const runtime::PictureRef& buttonTexture() const { return texture(); }
    /// Switches smoothing OFF.
    void setSmoothing() { SceneImage::setSmoothing(false); }
    /// Centres the image on its position.
    void setAmong() { displayObjectUtils().setAmong(); }

    /// From now on the display list's frame driver calls onEnter(), under that side's run flag.
    void addEnterFrameHeadler() { EnterFrameManage::instance().addBackFunction(onFrame_); }
    bool isEnterFrameHeadler() const { return onFrame_.isRegistered(); }
    virtual void onEnter() {}

    void dispose() override {
        onFrame_.unregister();
        SceneImage::dispose();
    }

private:
    BackFunction onFrame_{[this] { onEnter(); }};
};

}  // namespace framework
