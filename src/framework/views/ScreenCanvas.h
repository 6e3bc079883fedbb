#pragma once

#include "framework/views/ViewContainer.h"

namespace framework {

/// A snapshot of the game layer that lies where the layer does and turns about the screen's vertical middle line.
class ScreenCanvas : public ViewContainer {
public:
    ScreenCanvas();

    void cleanup() override;
};

}  // namespace framework
