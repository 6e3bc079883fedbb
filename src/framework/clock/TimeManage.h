#pragma once

#include "framework/clock/Manager.h"
#include "runtime/core/RunScope.h"

namespace framework {

/// The one-second timer. Its first use starts it; each tick runs the callbacks while the game runs, and then sends
/// "time_event" in any case.
class TimeManage {
public:
    static TimeManage& instance() { return runtime::runLong<TimeManage>(); }

    TimeManage();

    void addBackFunction(BackFunction& callback) { callbacks_.addBackFunction(callback); }
    void delBackFunction(BackFunction& callback) { callbacks_.delBackFunction(callback); }
    /// Stops the timer for good.
    void cleanup();

private:
    void tick();

    Manager callbacks_;
    runtime::Connection myTimer;
};

}  // namespace framework
