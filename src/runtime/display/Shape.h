#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace runtime {

/// Graphics alone. The pointer on it counts as on its parent.
class Shape : public DisplayObject {
public:
    Shape() { setMouseEnabled(false); }

    Graphics& graphics() { return graphics_; }

protected:
    Rect contentBounds() const override { return graphics_.bounds(); }
    void drawContent(Canvas& canvas, const Paint& paint) const override { graphics_.draw(canvas, paint); }
    Hit hitContent(Point point) override { return {.content = graphics_.contains(point)}; }

private:
    Graphics graphics_;
};

}  // namespace runtime
