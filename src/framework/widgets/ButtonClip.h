#pragma once

#include "runtime/core/RunScope.h"
#include "runtime/display/Sprite.h"

namespace framework {

/// Hover and press behaviours for display-list buttons.
class ButtonClip {
public:
    static ButtonClip& instance() { return runtime::runLong<ButtonClip>(); }

    /// What is under the pointer swells, until the sprite leaves the stage.
    void addScaleMouseEvent(runtime::Sprite& sprite) const;
    /// Swells the button and lets it settle again, each in `seconds`.
    void scaleClip(runtime::DisplayObject& button, double scale = 1.1, double seconds = 0.5) const;
    /// Sets, on each child of the sprite, whether its own children take the pointer.
    void setMouseChildren(const runtime::Sprite& sprite, bool enabled = false) const;
    /// The child under the pointer glows.
    void addGlowEffect(runtime::Sprite& sprite) const;
    /// The sprite pops in and pulses, until it leaves the stage.
    void scaleClipMathCos(runtime::Sprite& button) const;
    /// Greys the object out and switches its taps off.
    void disable(runtime::DisplayObject& object) const;
    /// Gives the object, but not its children, its taps back, and its colours.
    void using_(runtime::DisplayObject& object) const;

    /// Seconds that the hover swell takes.
    double btnOverTime = 0.5;
};

}  // namespace framework
