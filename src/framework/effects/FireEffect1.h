#pragma once

#include <memory>

#include "framework/effects/SelfDrivenEffect.h"

namespace framework {

/// A procedural fire: two drifting clouds of noise, darkened away from the bottom's middle, coloured, and torn into
/// flames by a third. It burns until cleanup().
class FireEffect1 : public SelfDrivenEffect {
public:
    /// The fire fills that rectangle of the sprite.
    explicit FireEffect1(int width = 480, int height = 300, double x = 0, double y = 0);
    ~FireEffect1() override;

    void cleanup() override;

private:
    struct Furnace;

    void step() override;

    std::unique_ptr<Furnace> furnace_;
};

}  // namespace framework
