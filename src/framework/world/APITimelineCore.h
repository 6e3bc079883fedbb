#pragma once

#include <any>
#include <memory>

#include "runtime/core/RunScope.h"
#include "runtime/display/Clip.h"

namespace framework {

/// The part of a document that a web game portal talks to.
class APITimelineCore : public runtime::Clip {
public:
    /// What the portal has handed over.
    struct Services {
        std::any serviceHold;
        std::any open3366Service;
    };
    static Services& services() { return runtime::runLong<Services>(); }

    void setHold(std::any value) { services().serviceHold = std::move(value); }
    void setService(std::any value) { services().open3366Service = std::move(value); }

    /// Installs a portal adapter for this document through `Portal`, the bridge's portal interface.
    template <class Portal, class Adapter>
    void addOpenPlatformInterfaceAPI() {
        Portal::template addAPI<Adapter>();
    }
};

}  // namespace framework
