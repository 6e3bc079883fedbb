#pragma once

#include <string>

#include "life/managers/ManageCore.h"
#include "life/windows/Window.h"

namespace life {

/// The reminders that the player can switch off.
class UIManage : public ManageCore {
public:
    static UIManage& instance() { return runtime::runLong<UIManage>(); }

    /// Asks, with the checkbox of this reminder, before `next` runs. False, and nothing shown, when it is switched off.
    bool addReminder(int hint, std::string text, Action next);
    /// The same for the stress of running a business; false too for a player who runs none.
    bool addHitWin1(Action next);
};

}  // namespace life
