#pragma once

#include "runtime/display/Sprite.h"

namespace framework {

/// A black rectangle at the origin.
class Polygon : public runtime::Sprite {
public:
    Polygon(double width, double height, double alpha) {
        graphics().fillRect({0, 0, width, height}, 0x000000);
        setAlpha(alpha);
    }
};

}  // namespace framework
