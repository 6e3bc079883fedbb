/*
 * Connects each client to one shared dispatcher. A client owns its connections in eventList, so
 * erasing an entry ends that subscription, and events come back through onEvnetData() to the
 * virtual onEvnet().
 */
#include "framework/events/EventCore.h"

#include <algorithm>

namespace framework {
namespace {
struct GlobalBus {
    DataProxy proxy;
};
}  // namespace

DataProxy& EventCore::myDataProxy() { return runtime::runLong<GlobalBus>().proxy; }

void EventCore::addEventListener(std::string_view type, int priority) {
    const auto isSame = [type](const Subscription& subscription) { return subscription.type == type; };
    if (cleanedUp_ || std::any_of(eventList.begin(), eventList.end(), isSame)) return;
    // Capturing this relies on the connection being stored in this same object, so that both end
    // together.
    const auto handler = [this](const ProxyEvent& event) { onEvnetData(event); };
    eventList.push_back({std::string(type), myDataProxy().addEventListener(type, handler, priority)});
}

void EventCore::removeEventListener(std::string_view type) {
    std::erase_if(eventList, [type](const Subscription& subscription) { return subscription.type == type; });
}

void EventCore::sendEvent(std::string_view type, Payload payload) { myDataProxy().sendEvent(type, std::move(payload)); }

void EventCore::cleanup() {
    removeAllEventListener();
    // From here on addEventListener() returns early, so a late call cannot revive the client.
    cleanedUp_ = true;
}

}  // namespace framework
