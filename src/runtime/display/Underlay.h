#pragma once

#include "runtime/display/Canvas.h"
#include "runtime/input/PointerEvent.h"

namespace runtime {

/// A scene beneath the whole display list, such as the GPU scene; see Stage::addUnderlay.
class Underlay {
public:
    virtual ~Underlay() = default;

    /// Lists what shows now; `paint` maps stage coordinates. It is asked after every frame, so it needs no way to say
    /// that it has changed.
    virtual void draw(Canvas& canvas, const Paint& paint) const = 0;
    /// A press or move where no display object takes the pointer, and everything up to the release of such a press.
    virtual void onPointer(const PointerEvent&) {}
};

}  // namespace runtime
