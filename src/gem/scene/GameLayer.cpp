/*
 * Switches the module between a running board and an empty screen, keeping the display list and
 * the GPU scene in step. Every start first clears what is there, so a replay, a next level and an
 * open event all take the same path.
 */
#include "gem/scene/GameLayer.h"

#include "framework/events/TZEvent.h"
#include "framework/gpu/GpuSystemManage.h"
#include "framework/sound/MusicPlay.h"
#include "framework/world/SystemManage.h"
#include "gem/scene/GamePlay.h"
#include "gem/surface/GameLayerSurface.h"

namespace gem {

using framework::TZEvent;

GameLayer::GameLayer() {
    addEventListener(TZEvent::EXIT_GAME_XYX);
    addEventListener(TZEvent::OPEN_GAME_XYX);
}

// Only two names are listened for, so anything but the open event means exit.
void GameLayer::onEvnet(std::string_view name) {
    if (name == TZEvent::OPEN_GAME_XYX) return onPlay();
    onBackHome();
}

void GameLayer::onPlay() {
    onBackHome();
    // GamePlay resets the board's flags and score, so it comes before the GPU side builds the new
    // board.
    addView<GamePlay>();
    gameLayerSurface().onPlay();
    framework::MusicPlay::instance().changeVolume();
    onNewUI();
}

void GameLayer::onPause(bool running) {
    framework::SystemManage::instance().pause = running;
    framework::GpuSystemManage::onPause(running);
}

void GameLayer::onBackHome() {
    // With no board up there is nothing to clear, so repeated calls do no harm.
    if (childList().empty()) return;
    onPause(true);
    gameLayerSurface().onBackHome();
    removeAllChild(false);
    myMapLayer = myEffectLayer = nullptr;
    myUILayer = nullptr;
    myWindowsLayer = nullptr;
}

void GameLayer::leave() {
    onBackHome();
    sendEvent(TZEvent::EXIT_GAME_XYX);
}

}  // namespace gem
