#pragma once

#include <functional>

#include "runtime/core/RunScope.h"

namespace runtime {
class DisplayObject;
}

namespace framework {

/// Shows or hides an object after a delay.
class WaitTimeOut {
public:
    static WaitTimeOut& instance() { return runtime::runLong<WaitTimeOut>(); }

    /// Gives the target the opposite of `shown` now; after the delay calls back and then gives it `shown`, on the stage
    /// or off it. Nothing more happens if the target is destroyed meanwhile.
    void waitShowObj(runtime::DisplayObject& target, bool shown = true, double milliseconds = 1000,
                     std::function<void()> callback = {}) const;
};

}  // namespace framework
