#pragma once

#include "life/managers/ManageCore.h"

namespace life {

/// Tools of debug builds.
class TestManage : public ManageCore {
public:
    static TestManage& instance() { return runtime::runLong<TestManage>(); }

    /// Opens the wedding on the current character's first event.
    void addMary();
    /// Opens the event browser.
    void addAllEventWin();
    /// Shows the debug text of every event in the log view.
    void addAllEventString();
};

}  // namespace life
