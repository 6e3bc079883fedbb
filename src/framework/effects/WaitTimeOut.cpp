/*
 * Flips an object's visibility at once and sets the final state from a one-shot timer.
 */
#include "framework/effects/WaitTimeOut.h"

#include "framework/views/Children.h"
#include "runtime/core/Scheduler.h"

namespace framework {

void WaitTimeOut::waitShowObj(runtime::DisplayObject& target, bool shown, double milliseconds,
                              std::function<void()> callback) const {
    target.setVisible(!shown);
    // The weak pointer lets the target die during the wait. Once locked, it outlives the callback,
    // whose own visibility changes are overridden.
    const auto onTime = [target = std::weak_ptr(share(target)), shown, callback = std::move(callback)] {
        const auto alive = target.lock();
        if (!alive) return;
        if (callback) callback();
        alive->setVisible(shown);
    };
    // Detached because no connection is kept here.
    runtime::Scheduler::instance().after(milliseconds, onTime).detach();
}

}  // namespace framework
