/*
 * Opens the windows of a board as views of this layer. When a board ends, it first clears
 * gameReady and turns off clicks on gems, so that no move follows the decision, and then picks the
 * window by isNextLevel().
 */
#include "gem/windows/WindowsLayer.h"

#include "bridge/commands/AdDispatchEvent.h"
#include "gem/board/GameManage.h"
#include "gem/state/GameData.h"
#include "gem/state/SystemData.h"
#include "gem/windows/GameOver.h"
#include "gem/windows/NextLevel.h"
#include "gem/windows/Pause.h"

namespace gem {

void WindowsLayer::onNextLevelOrGameOver() {
    SystemData::instance().gameReady = false;
    GameManage::instance().setGemMouseClick(false);
    if (gameData().isNextLevel()) return onNextLevel();
    onGameOver();
}

void WindowsLayer::onNextLevel() {
    addView<NextLevel>();
    bridge::AdDispatchEvent::showChaPing();
}

void WindowsLayer::onGameOver() {
    addView<GameOver>();
    bridge::AdDispatchEvent::showChaPing();
}

void WindowsLayer::onPause() { addView<Pause>(); }

}  // namespace gem
