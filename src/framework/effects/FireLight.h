#pragma once

#include "framework/effects/SelfDrivenEffect.h"

namespace framework {

/// A cluster of blurred sparks around its origin. It ends when they have burnt out, or when its own alpha is below 0.
class FireLight : public SelfDrivenEffect {
public:
    explicit FireLight(int count = 30);

private:
    void step() override;
};

}  // namespace framework
