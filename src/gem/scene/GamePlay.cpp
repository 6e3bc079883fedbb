/*
 * Resets the state of a board and then stacks its display-list layers, publishing each one in the
 * GameLayer.
 */
#include "gem/scene/GamePlay.h"

#include "framework/world/SystemManage.h"
#include "gem/scene/EditMap.h"
#include "gem/scene/GameLayer.h"
#include "gem/state/GameData.h"
#include "gem/state/SystemData.h"
#include "gem/windows/WindowsLayer.h"

namespace gem {
namespace {

/// Stays empty: the board itself is on the GPU scene.
class MapLayer : public ViewBody {};

}  // namespace

GamePlay::GamePlay() {
    // Despite its name, true lets the game run; see GameLayer::onPause().
    framework::SystemManage::instance().pause = true;
    SystemData::init();
    // Must come before UILayer is added, because its EditMap reads level and scores while it is
    // being built.
    gameData().onNewGame();

    GameLayer& scene = gameLayer();
    scene.myMapLayer = addView<MapLayer>();
    scene.myUILayer = addView<UILayer>();
    scene.myWindowsLayer = addView<WindowsLayer>();
    scene.myEffectLayer = addView<ViewBody>();
}

}  // namespace gem
