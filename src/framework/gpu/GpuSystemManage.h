#pragma once

#include <memory>

#include "runtime/core/RunScope.h"
#include "runtime/scene/GpuScene.h"

namespace framework {

/// Holds the GPU engine and its run flag.
class GpuSystemManage {
public:
    static GpuSystemManage& instance() { return runtime::runLong<GpuSystemManage>(); }

    /// False stops the engine, true starts it again.
    static void onPause(bool flag = false) {
        GpuSystemManage& self = instance();
        self.pause = flag;
        if (self.myGpu) flag ? self.myGpu->start() : self.myGpu->stop();
    }

    /// Null until a StartupGpu has made it.
    std::shared_ptr<runtime::GpuScene> myGpu;
    /// Despite its name, TRUE while the GPU side runs.
    bool pause = true;
};

}  // namespace framework
