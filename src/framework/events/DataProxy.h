#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/events/Payload.h"
#include "framework/events/ProxyEvent.h"
#include "runtime/core/Signal.h"

namespace framework {

/// A dispatcher of named events that keeps the last payload. One is the global bus; others serve as private hubs.
///
/// Dispatch is synchronous. A listener that subscribes during a dispatch waits for the next; one that is unsubscribed
/// during it is not called.
class DataProxy {
public:
    using Handler = std::function<void(const ProxyEvent&)>;
    /// Names a listener of addProxyEventListener().
    using ListenerId = int;

    DataProxy() = default;
    DataProxy(const DataProxy&) = delete;
    DataProxy& operator=(const DataProxy&) = delete;
    ~DataProxy();

    /// Listens for as long as the connection is held. Higher priorities run first, equal ones as they subscribed.
    runtime::Connection addEventListener(std::string_view type, Handler handler, int priority = 0);
    void dispatchEvent(const ProxyEvent& event);
    /// Dispatches the name. The payload replaces `data` only when it counts as true.
    void sendEvent(std::string_view type, Payload payload = {});

    /// Listens with a connection that the dispatcher holds itself.
    ListenerId addProxyEventListener(std::string_view type, Handler handler);
    void removeProxyEventListener(ListenerId listener) { eventList.erase(listener); }
    void removeAllProxyEventListener() { eventList.clear(); }

    void error() { dispatchEvent(ProxyEvent(ProxyEvent::ERROR)); }
    void update() { dispatchEvent(ProxyEvent(ProxyEvent::DATA_UPDATE, this)); }
    void cleanup() { data = {}; }

    /// The kept payload. To hand over 0, "" or false, assign it here and send without one.
    Payload data;

private:
    struct Listener : runtime::Connection::Link {
        Handler handler;
        int priority = 0;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    std::map<std::string, Listeners, std::less<>> listeners_;
    std::map<ListenerId, runtime::Connection> eventList;
    ListenerId lastListenerId_ = 0;
};

}  // namespace framework
