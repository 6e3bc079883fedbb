/*
 * Connects a bridge to the hub: the constructor loads the SDK's ids and keys from the build's
 * settings and subscribes to a fixed list of commands. Each one heard arrives at the virtual
 * onAdEvents(), where a derived bridge acts on it. Log lines and repeated events go the other way,
 * onto the same hub.
 */
#include "bridge/native/MobileAPICore.h"

#include "bridge/commands/AdEvents.h"
#include "bridge/platform/MobileInterface.h"
#include "framework/settings/BuildSettings.h"

namespace bridge {
namespace {
using framework::BuildSettings;

// A command missing from this list never reaches onAdEvents() by this route; GET_SCORE and
// STATI_EVENT, for example, are not in it.
constexpr const char* kCommands[] = {AdEvents::SEND_SCORE,
                                     AdEvents::SHOW_TOP,
                                     AdEvents::SHOW_BANNER,
                                     AdEvents::SHOW_CHAPING,
                                     AdEvents::SHOW_RECOMMEND_WALL,
                                     AdEvents::SHOW_SCORE_WALL,
                                     AdEvents::SHOW_VIDEO_AD,
                                     AdEvents::AD_LOAD_COMPLETE,
                                     AdEvents::TOAST_MAKETEXT,
                                     AdEvents::REMOVE_BANNER,
                                     AdEvents::USER_PRIVACY,
                                     AdEvents::INIT,
                                     AdEvents::BUY_ITEM,
                                     AdEvents::MORE_GAMES,
                                     AdEvents::EXIT_GAME,
                                     AdEvents::SCREENSHOT_SHARE,
                                     AdEvents::CHANGE_ID,
                                     AdEvents::NEW_ROLE,
                                     AdEvents::CALL_MOBILE_EVENT};
}  // namespace

MobileAPICore::MobileAPICore()
    : id1(BuildSettings::get("native.id1")),
      id2(BuildSettings::get("native.id2")),
      key1(BuildSettings::get("native.key1")),
      key2(BuildSettings::get("native.key2")),
      key3(BuildSettings::get("native.key3")) {
    for (const char* command : kCommands) {
        // The listener holds `this`, so the connections are kept as a member beside the object's
        // other state.
        commands_.push_back(MobileInterface::myDataProxy().addEventListener(
            command, [this](const framework::ProxyEvent& event) { onAdEvents(event); }));
    }
}

void MobileAPICore::addLog(const std::string& text) {
    // The text is stored before the event goes out, so a listener can read it from the hub. The
    // next log line overwrites it.
    MobileInterface::myDataProxy().data = text;
    MobileInterface::myDataProxy().sendEvent(AdEvents::AD_LOG);
}

void MobileAPICore::onEvent(const framework::ProxyEvent& event) {
    // Only the type is passed on; a payload stays behind.
    MobileInterface::myDataProxy().sendEvent(event.type);
}

}  // namespace bridge
