/*
 * Gives views their way to the shared layers and managers, and swaps one full-screen scene for the
 * next.
 */
#include "screens/bases/ViewBody.h"

#include "framework/effects/ScreenTransition.h"
#include "life/managers/GameManage.h"
#include "screens/scenes/GameLayer.h"

namespace screens {

GameLayer& ViewBody::gameLayer() { return GameLayer::instance(); }

WindowsLayer& ViewBody::windowsLayer() { return *gameLayer().myWindowsLayer; }

life::GameManage& ViewBody::gameManage() { return life::GameManage::instance(); }

std::shared_ptr<ViewBody> ViewBody::addLayer() {
    auto layer = addView<ViewBody>();
    layer->setMouseEnabled(false);
    return layer;
}

SceneViewBody::SceneViewBody(std::string_view className) : ViewBody(className) {
    // The transition starts while the old scene is still on display; after the removal there would
    // be no picture left to fade.
    framework::ScreenTransition::instance().alphaEffect();
    gameLayer().removeAllChild(false);
}

}  // namespace screens
