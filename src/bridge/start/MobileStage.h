#pragma once

#include <memory>

#include "runtime/core/RunScope.h"

namespace runtime {
class DisplayObject;
class Stage;
}  // namespace runtime

namespace bridge {

/// The stage and the main module's document, recorded when that module has loaded.
struct MobileStage {
    static MobileStage& instance() { return runtime::runLong<MobileStage>(); }

    runtime::Stage* myStage = nullptr;
    std::weak_ptr<runtime::DisplayObject> myDisplayObject;
};

}  // namespace bridge
