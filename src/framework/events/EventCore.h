#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/events/DataProxy.h"
#include "runtime/core/RunScope.h"

namespace framework {

/// A client of the global bus: it subscribes to names and hears them all in onEvnet(), until it is cleaned up or
/// destroyed.
class EventCore {
public:
    /// Sent every second, also while the game is paused.
    static constexpr char TIME_EVENT[] = "time_event";
    /// The refresh broadcast: whoever changes the game's state sends it, and every open view reads the state again.
    static constexpr char UI_STATE_CHANGE[] = "UI_STATE_CHANGE";
    /// A list window was closed by its back button.
    static constexpr char UI_BACK[] = "ui_back";
    static constexpr char GAME_DATA_CHANGE[] = "game_data_change";
    static constexpr char GAME_ATTRIBUTE_CHANGE[] = "game_attribute_change";
    static constexpr char TIP_CHANGE[] = "tip_change";
    static constexpr char NEW_TIME[] = "new_time";
    static constexpr char WIN_EXIT[] = "win_exit";
    static constexpr char REMOVE_ITEM[] = "remove_item";
    static constexpr char SOCKET_EVENT[] = "socket_event";

    /// The sender for code that is no client itself.
    static EventCore& instance() { return runtime::runLong<EventCore>(); }
    /// The bus. Listeners read an event's payload from its `data`.
    static DataProxy& myDataProxy();

    EventCore() = default;
    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;
    virtual ~EventCore() = default;

    /// Subscribing twice to a name still hears it once. After cleanup() nothing is subscribed any more.
    void addEventListener(std::string_view type, int priority = 0);
    void removeEventListener(std::string_view type);
    void removeAllEventListener() { eventList.clear(); }

    static void sendEvent(std::string_view type, Payload payload = {});
    static void onNewUI() { sendEvent(UI_STATE_CHANGE); }

    virtual void onEvnet(std::string_view /*type*/) {}
    /// Ends every subscription for good. Overrides release their own parts and then call this.
    virtual void cleanup();

private:
    struct Subscription {
        std::string type;
        runtime::Connection connection;
    };

    void onEvnetData(const ProxyEvent& event) { onEvnet(event.type); }

    std::vector<Subscription> eventList;
    bool cleanedUp_ = false;
};

}  // namespace framework
