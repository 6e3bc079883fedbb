#include "framework/effects/WaitTimeOut.h"

#include "framework/views/Children.h"
#include "runtime/core/Scheduler.h"

namespace framework {

void WaitTimeOut::waitShowObj(runtime::DisplayObject& target, bool shown, double milliseconds,
                              std::function<void()> callback) const {
    target.setVisible(!shown);
    const auto onTime = [&target, shown, callback = std::move(callback)] {
        const auto keepAlive = share(target);
        if (callback) callback();
        target.setVisible(shown);
    };
    keepUntilRemoved(target, runtime::Scheduler::instance().after(milliseconds, onTime));
}

}  // namespace framework
