/*
 * Keeps one priority-sorted listener list per event name and calls it synchronously. Connections
 * and lists share the listener records, so disconnecting only clears a flag that dispatch checks.
 */
#include "framework/events/DataProxy.h"

#include <algorithm>

namespace framework {

// A connection may outlive the dispatcher, so its record is marked as ended here.
DataProxy::~DataProxy() {
    for (const auto& [type, listeners] : listeners_) {
        for (const auto& listener : listeners) listener->connected = false;
    }
}

runtime::Connection DataProxy::addEventListener(std::string_view type, Handler handler, int priority) {
    Listeners& listeners = listeners_[std::string(type)];
    // Ended listeners are swept out only here, when the same name gets a new subscriber.
    std::erase_if(listeners, [](const auto& listener) { return !listener->connected; });

    const auto listener = std::make_shared<Listener>();
    listener->handler = std::move(handler);
    listener->priority = priority;
    // Among priorities 5, 0, 0, a new 3 goes after the 5 and a new 0 goes last.
    const auto firstLower = std::find_if(listeners.begin(), listeners.end(),
                                         [priority](const auto& other) { return other->priority < priority; });
    listeners.insert(firstLower, listener);
    return runtime::Connection(listener);
}

void DataProxy::dispatchEvent(const ProxyEvent& event) {
    const auto found = listeners_.find(event.type);
    if (found == listeners_.end()) return;
    // Iterates over a copy, since a handler may subscribe and change the list.
    for (const auto& listener : Listeners(found->second)) {
        if (listener->connected) listener->handler(event);
    }
}

void DataProxy::sendEvent(std::string_view type, Payload payload) {
    if (payload) data = std::move(payload);
    dispatchEvent(ProxyEvent(type, this));
}

DataProxy::ListenerId DataProxy::addProxyEventListener(std::string_view type, Handler handler) {
    eventList[++lastListenerId_] = addEventListener(type, std::move(handler));
    return lastListenerId_;
}

}  // namespace framework
