#pragma once

#include "framework/clock/Manager.h"
#include "runtime/core/RunScope.h"

namespace framework {

/// The frame driver: runs its callbacks once a frame while the game runs. With none it lets the game sleep.
class EnterFrameManage {
public:
    static EnterFrameManage& instance() { return runtime::runLong<EnterFrameManage>(); }

    void addBackFunction(BackFunction& callback);
    void delBackFunction(BackFunction& callback) { callbacks_.delBackFunction(callback); }

private:
    void onFrame();

    Manager callbacks_;
    runtime::Connection frames_;
};

}  // namespace framework
