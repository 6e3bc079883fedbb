/*
 * Stops the board through GameLayer::onPause(false) as it opens. The play button sends true before
 * it closes the window; the back button leaves the board instead.
 */
#include "gem/windows/Pause.h"

#include "framework/views/BlackBackground.h"
#include "gem/scene/GameLayer.h"

namespace gem {

Pause::Pause() : ViewBody("PauseUI") {
    addOperation("onPlay", &Pause::onPlay);
    addOperation("onBack", [] { gameLayer().leave(); });
    addMouseEvent();
    addBackGround();
    GameLayer::onPause(false);
}

void Pause::onPlay() {
    GameLayer::onPause(true);
    close();
}

}  // namespace gem
