/*
 * Subscribes a new portal adapter to the hub's requests and routes them all into the virtual
 * onDataEvent.
 */
#include "bridge/portal/GameAPICore.h"

#include "bridge/portal/OpenPlatformInterface.h"

namespace bridge {

GameAPICore::GameAPICore() {
    using Portal = OpenPlatformInterface;
    for (const char* request : {Portal::MORE_GAMES, Portal::SHOW_TOP, Portal::SEND_SCORE, Portal::SHOW_GAME_LIST}) {
        // The callback captures this, so the adapter must stay at one address while it is
        // subscribed.
        requests_.push_back(Portal::myDataProxy().addEventListener(
            request, [this](const framework::ProxyEvent& event) { onDataEvent(event); }));
    }
}

}  // namespace bridge
