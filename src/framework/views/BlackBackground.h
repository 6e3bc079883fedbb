#pragma once

#include "framework/views/ViewContainer.h"

namespace framework {

/// The black veil under a window. It takes every tap, so that nothing beneath it can be reached.
class BlackBackground : public ViewContainer {
public:
    struct Settings {
        static constexpr int kDesignArea = 0;
        /// Covers the screen even when its window has moved by 1000 pixels.
        static constexpr int kOversized = 1;

        int type = kDesignArea;
    };
    static Settings& settings() { return runtime::runLong<Settings>(); }

    explicit BlackBackground(double alpha = 0.5);

    /// Adds a snapshot of the game layer and blurs it.
    void addScreenCanvas();
};

}  // namespace framework
