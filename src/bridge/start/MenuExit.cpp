/*
 * Turns keys, activity changes and the bus's exit events into quitting or switching the music.
 */
#include "bridge/start/MenuExit.h"

#include "bridge/commands/AdEvents.h"
#include "bridge/start/SoundManage.h"
#include "framework/events/TOQSocketEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/system/SystemServices.h"

namespace bridge {

MenuExit::MenuExit()
    : keys_(runtime::Stage::instance().keyPressed.connect(onKey)),
      activity_(runtime::Stage::instance().activeChanged.connect(onDeactivate)) {
    // onEvnet ignores the event's type, so any further name added here would also quit the
    // application.
    addEventListener(framework::TOQSocketEvent::KICK_EXIT_GAME);
    addEventListener(AdEvents::EXIT_GAME);
}

void MenuExit::onKey(runtime::Key key) {
    // The menu key does not quit directly: it raises the event that the constructor listens for,
    // so other listeners hear it too.
    if (key == runtime::Key::Menu) sendEvent(AdEvents::EXIT_GAME);
    if (key == runtime::Key::Home) SoundManage::changeMusic(false);
}

// Coming back to the foreground turns the music on again, also after the home key has muted it.
void MenuExit::onDeactivate(bool active) { SoundManage::changeMusic(active); }

void MenuExit::onExit() { runtime::SystemServices::instance().requestQuit(); }

}  // namespace bridge
