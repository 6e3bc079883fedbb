/*
 * Ties step() to the frame signal at construction, and on cleanup cuts that tie before it removes
 * the children and discards the sprite.
 */
#include "framework/effects/SelfDrivenEffect.h"

#include "framework/views/Children.h"
#include "runtime/core/Scheduler.h"

namespace framework {

SelfDrivenEffect::SelfDrivenEffect() : frames_(runtime::Scheduler::instance().enterFrame.connect([this] { step(); })) {
    setTakesTaps(*this, false);
}

void SelfDrivenEffect::cleanup() {
    frames_.disconnect();
    removeChildren();
    discard(*this);
}

}  // namespace framework
