/*
 * Switches between the home screen, the slot screen and play by replacing the children of one
 * long-lived layer. Each way into the slots or play starts with a new windows layer, which is also
 * announced through enterScene(). Children are added from back to front, so the order of the
 * addChild() calls is the stacking order. Notices, consent and login go to a container outside
 * these scenes and so do not depend on which one is showing.
 */
#include "screens/scenes/GameLayer.h"

#include "framework/effects/ScreenTransition.h"
#include "framework/world/WorldManage.h"
#include "life/actions/StatusActions.h"
#include "screens/debug/ToolLayer.h"
#include "screens/dialogs/ClickInfo.h"
#include "screens/scenes/Home.h"
#include "screens/scenes/SelectRole.h"
#include "screens/scenes/StateWin.h"
#include "screens/scenes/UILayer.h"
#include "screens/scenes/WindowsLayer.h"
#include "screens/settings/Consent.h"

namespace screens {
namespace {

struct TheGameLayer {
    const std::shared_ptr<GameLayer> layer = std::make_shared<GameLayer>();
};

framework::ViewContainer& aboveScenes() { return *framework::WorldManage::instance().windows; }

}  // namespace

const std::shared_ptr<GameLayer>& GameLayer::shared() { return runtime::runLong<TheGameLayer>().layer; }

GameLayer::GameLayer() {
    setMouseEnabled(false);
    onHome();
}

void GameLayer::onSelectRole() {
    // A slot screen that goes straight on was never seen: what fades into play must be the picture before it.
    framework::ScreenTransition::instance().alphaEffect();
    renewWindowsLayer();
    removeAllChild(false);
    const auto slots = addView<SelectRole>();
    // Added after the slots, so that windows lie above them.
    addChild(myWindowsLayer);
    // Comes last because it may go straight on to the next scene, which expects this one to be in
    // place.
    slots->onRunRole();
}

void GameLayer::onPlay() {
    renewWindowsLayer();
    myUILayer = std::make_shared<UILayer>();
    // The status screen closes the scene before it, once it has taken the picture that fades out.
    myGamePlay = std::make_shared<GamePlay>();
    addChild(myGamePlay);
    addChild(myWindowsLayer);
    // Effects lie above the windows but below the UI layer that is added next.
    myEffectLayer = addLayer();
    addChild(myUILayer);
    // Called once the layers are made and added, since the status screen is opened on top of them.
    life::StatusActions::onEnterPlay();
}

void GameLayer::onBackHome() {
    // Running tweens are stopped before the children they may be moving are removed.
    tweenManage().killAll();
    enterScene({});
    removeAllChild(false);
    onHome();
}

void GameLayer::showNotice(std::shared_ptr<life::TapBox> box) { aboveScenes().addView<ClickInfo>(box); }

void GameLayer::showConsentDialog() { aboveScenes().addView<UserPrivacyV1>(); }

void GameLayer::showLoginWindow() { aboveScenes().addView<LoginWin>(); }

void GameLayer::showEventBrowser() { ToolLayer::instance().init(); }

void GameLayer::onHome() { addView<Home>(); }

void GameLayer::renewWindowsLayer() {
    // A new layer for each scene, so no window of the previous one is carried over.
    myWindowsLayer = std::make_shared<WindowsLayer>();
    enterScene(myWindowsLayer);
}

}  // namespace screens
