#pragma once

#include <string_view>

#include "framework/clock/Manager.h"
#include "runtime/core/RunScope.h"

namespace framework {

/// Holds the run flag.
class SystemManage : public Manager {
public:
    static SystemManage& instance() { return runtime::runLong<SystemManage>(); }

    /// Shows the text on the windows layer.
    static void addVersion(std::string_view text, double x, double y);
    /// Sets the stage's render quality: 4 best, 3 high, 2 low, 1 medium. Other levels change nothing.
    static void setQuality(int level = 1);

    /// Despite its name, TRUE while the game runs. False holds the one-second callbacks, the frame driver's callbacks
    /// and the views' per-frame hooks; "time_event" goes on.
    bool pause = true;
};

}  // namespace framework
