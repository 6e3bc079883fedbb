#pragma once

#include <memory>
#include <string>

#include "runtime/scene/SceneNode.h"

namespace runtime {

class TextField;

/// A line of text centred in a box: in the bitmap font of that name when one is installed, else in the game's own.
class SceneText : public SceneNode {
public:
    /// As a font size: a bitmap font is drawn at the size of its glyphs.
    static constexpr double kNativeSize = -1;

    SceneText(double width, double height) : box_{0, 0, width, height} {}

    std::string text;
    std::string fontName;
    double fontSize = kNativeSize;
    /// Multiplies the glyphs of a bitmap font.
    Rgb color = 0x000000;
    /// A bitmap font has one weight.
    bool bold = false;

protected:
    Rect contentBounds() const override { return box_; }
    void drawContent(Canvas& canvas, const Paint& paint) const override;
    Hit hitContent(Point point) override { return {.content = touchable() && box_.contains(point)}; }

private:
    void drawInOwnFont(Canvas& canvas, const Paint& paint) const;

    Rect box_;
    mutable std::shared_ptr<TextField> field_;
};

}  // namespace runtime
