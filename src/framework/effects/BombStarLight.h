#pragma once

#include <string_view>

#include "framework/effects/SelfDrivenEffect.h"

namespace framework {

/// One star of a burst: a library clip that flies out, slows, falls and shrinks.
class BombStar : public runtime::Sprite {
public:
    BombStar(std::string_view clipName, int frame, bool fast);

    /// One frame's flight.
    void fly();

private:
    /// The direction in radians, and the speed along it in pixels a frame.
    double angle = 0;
    double F = 0;
    /// The speed of the fall.
    double AG = 0;
};

/// A burst of stars from its origin. It ends when the last has shrunk away.
class BombStarLight : public SelfDrivenEffect {
public:
    /// The stars show that frame of the library clip, in its own colours.
    explicit BombStarLight(std::string_view clipName, int frame = 1, int count = 20, bool fast = false);

private:
    void step() override;
};

}  // namespace framework
