/*
 * Holds one pending reward while a video runs. A request keeps the reward with weak links to the
 * current life and stay, onYes starts the video, and the completion event pays through onAward.
 * The timer event feeds the cooldown that onYes checks.
 */
#include "life/managers/AdAwardManage.h"

#include <utility>

#include "bridge/commands/AdDispatchEvent.h"
#include "bridge/platform/PlatformAttribute.h"
#include "life/config/SystemConifg.h"
#include "life/records/Attr.h"
#include "life/state/GameData.h"
#include "life/windows/Scenes.h"
#include "life/windows/Skins.h"

namespace life {

using bridge::AdEvents;

AdAwardManage::AdAwardManage() {
    for (const char* name : {AdEvents::AD_VIDEO_CLOSE, AdEvents::AD_VIDEO_COMPLETED, AdEvents::OPEN_AD, TIME_EVENT}) {
        addEventListener(name);
    }
}

void AdAwardManage::onEvnet(std::string_view name) {
    if (name == TIME_EVENT) ++time;
    if (name == AdEvents::AD_VIDEO_COMPLETED) onAward();
    if (name == AdEvents::AD_VIDEO_CLOSE) onCloseAD();
    if (name == AdEvents::OPEN_AD) addGiftADPlay(bridge::PlatformAttribute::instance().movieFunction2);
}

void AdAwardManage::keep(Action reward) {
    // A new request replaces the reward that was waiting. The weak links let onAward notice a
    // change without keeping the old life or scene alive.
    backFun_ = std::move(reward);
    life_ = GameData::live();
    stay_ = gameLayer().stay();
}

void AdAwardManage::addGiftADPlay(Action reward) {
    // Must precede onYes, which pays at once with the perk or in a debug build.
    keep(std::move(reward));
    onYes();
}

void AdAwardManage::addGiftAD(Action reward, std::shared_ptr<YesNoData> offer) {
    YesNoDialog::setClassName(Skin::YesNo);
    addYesNoWin5(std::move(reward), std::move(offer));
}

// The reward is kept only from OK on, so that an offer which is open or declined is never paid for another's video.
void AdAwardManage::addYesNoWin5(Action reward, std::shared_ptr<YesNoData> offer) {
    windows().addYesNoDataWin(std::move(offer), [this, reward = std::move(reward)] { addGiftADPlay(reward); });
}

bool AdAwardManage::isTime() {
    if (time >= timeMax) return true;
    // With 15 seconds counted, the notice names 40 - 15 = 25 more.
    addInfo("再过" + runtime::toText(timeMax - time) + "秒可观看广告");
    return false;
}

void AdAwardManage::onYes() {
    // The perk skips both the video and the cooldown, and leaves the counter as it is.
    if (gameData().getSXValue(Attr::PerkNoAdverts) != 0) {
        onAward();
        return windows().addInfo("快人一等高品质免广告!");
    }
    if (!isTime()) return;

    time = 0;
    bridge::AdDispatchEvent::showVideo();
    if (!SystemConifg::instance().deBug) return windows().addInfo("正在加载广告...");
    onAward();
    windows().addInfo("测试获得广告奖励...");
}

void AdAwardManage::onAward() {
    // Emptied before it runs, so a second completion pays nothing, and a reward that requests
    // another video does not have its new request wiped.
    const Action reward = std::exchange(backFun_, nullptr);
    const bool stillThere = !stay_.expired() && life_.lock() == GameData::live();
    if (reward && stillThere) return reward();
    broadcastStateChange();
}

void AdAwardManage::onCloseAD() { addInfo("请不要关闭广告"); }

void AdAwardManage::addInfo(std::string text) {
    gameLayer().showNotice(std::make_shared<TapBox>(std::move(text), Skin::Box));
}

}  // namespace life
