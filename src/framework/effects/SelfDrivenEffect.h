#pragma once

#include "runtime/display/Sprite.h"

namespace framework {

/// An effect sprite that takes no taps and moves on every frame, paused or not, from its construction until it ends.
class SelfDrivenEffect : public runtime::Sprite {
public:
    bool isRunning() const { return frames_.connected(); }
    /// Ends the effect: it stops, drops its parts and leaves its parent.
    virtual void cleanup();

protected:
    SelfDrivenEffect();

private:
    virtual void step() = 0;

    runtime::Connection frames_;
};

}  // namespace framework
