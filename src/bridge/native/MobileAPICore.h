#pragma once

#include <string>
#include <vector>

#include "framework/events/ProxyEvent.h"
#include "runtime/core/Signal.h"

namespace bridge {

/// The base of a bridge: it hears the commands that are raised on the hub.
class MobileAPICore {
public:
    MobileAPICore();
    virtual ~MobileAPICore() = default;

    virtual void onAdEvents(const framework::ProxyEvent& /*event*/) {}
    /// Leaves the text on the hub and announces it.
    virtual void addLog(const std::string& text);
    /// Sends the event's name on the hub again.
    virtual void onEvent(const framework::ProxyEvent& event);

    /// The native SDK's ids and keys, from the build's settings.
    std::string id1, id2, key1, key2, key3;
    bool isDebug = true;

private:
    std::vector<runtime::Connection> commands_;
};

}  // namespace bridge
