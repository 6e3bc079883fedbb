#pragma once

#include <memory>

#include "framework/effects/SelfDrivenEffect.h"
#include "runtime/display/Image.h"

namespace framework {

/// Seamless noise, as opaque as it is red, that drifts round and round over a plain background.
class ScrollingPerlinNoise : public SelfDrivenEffect {
public:
    struct Look {
        /// Pixels a frame.
        int scrollX = 0;
        int scrollY = 0;
        runtime::Rgb background = 0x000000;
        /// Its seed is drawn at random.
        runtime::Noise noise;
    };

    ScrollingPerlinNoise(int width, int height, const Look& look);

    /// Filters the noise once, for good.
    void applyFilter(const runtime::Filter& filter) { noise_->applyFilter(filter); }

private:
    void step() override { noise_->scrollAround(scrollX_, scrollY_); }

    std::shared_ptr<runtime::Image> noise_;
    int scrollX_;
    int scrollY_;
};

}  // namespace framework
