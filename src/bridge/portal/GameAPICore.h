#pragma once

#include <vector>

#include "framework/events/ProxyEvent.h"
#include "runtime/core/Signal.h"

namespace bridge {

/// The base of a portal adapter: it hears the requests of OpenPlatformInterface.
class GameAPICore {
public:
    GameAPICore();
    virtual ~GameAPICore() = default;

    virtual void onDataEvent(const framework::ProxyEvent& /*event*/) {}

private:
    std::vector<runtime::Connection> requests_;
};

}  // namespace bridge
