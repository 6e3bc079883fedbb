#pragma once

#include "runtime/scene/SceneNode.h"

namespace runtime {

/// Shows one texture, and takes touches anywhere in its box.
class SceneImage : public SceneNode {
public:
    /// Without a texture it shows nothing.
    explicit SceneImage(PictureRef texture = nullptr) : texture_(std::move(texture)) {}

    const PictureRef& texture() const { return texture_; }
    void setTexture(PictureRef texture);
    /// Without smoothing, an enlarged texture shows its pixels as squares.
    void setSmoothing(bool smoothing);

protected:
    Rect contentBounds() const override { return texture_ ? texture_->bounds() : Rect{}; }
    void drawContent(Canvas& canvas, const Paint& paint) const override;
    Hit hitContent(Point point) override { return {.content = touchable() && contentBounds().contains(point)}; }

private:
    PictureRef texture_;
    bool smoothing_ = true;
    /// The texture as it is drawn while smoothing is off.
    PictureRef unsmoothed_;
};

}  // namespace runtime
