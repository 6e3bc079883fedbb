#pragma once

#include "life/managers/ManageCore.h"
#include "life/windows/Window.h"

namespace life {

/// Showers of celebration icons.
class EffectManage : public ManageCore {
public:
    static EffectManage& instance() { return runtime::runLong<EffectManage>(); }

    /// Whether this is a festive month.
    bool isEffectDown() const;
    /// Drops ten icons of this frame over the window.
    void addEffectListID(int frame, Window& window);
};

}  // namespace life
