/*
 * Turns the game's requests into events for the platform side. Most pass through dispatchEvent(),
 * which notes the SDK name on MobileInterface, and then sendAdEventsData(), which raises the event
 * on the data proxy first and on EventCore second. Scores and statistics stop at the proxy, and a
 * purchase also makes a direct native call.
 */
#include "bridge/commands/AdDispatchEvent.h"

#include "bridge/links/ShareWeixinEvent.h"
#include "bridge/platform/MobileInterface.h"
#include "bridge/portal/OpenPlatformInterface.h"
#include "bridge/purchases/PayItemData.h"
#include "framework/events/EventCore.h"
#include "runtime/core/Scheduler.h"

namespace bridge {

void AdDispatchEvent::showVideo(const std::string& sdkName) {
    if (MobileInterface::instance().isShowVideo) dispatchEvent(AdEvents::SHOW_VIDEO_AD, sdkName);
}

void AdDispatchEvent::showScoreWall(const std::string& sdkName) {
    if (MobileInterface::instance().isShowScoreWall) dispatchEvent(AdEvents::SHOW_SCORE_WALL, sdkName);
}

void AdDispatchEvent::showBanner(const std::string& sdkName) {
    if (MobileInterface::instance().isShowAd) dispatchEvent(AdEvents::SHOW_BANNER, sdkName);
}

// Shares its gate with the banner, so shutting isShowAd stops both.
void AdDispatchEvent::showChaPing(const std::string& sdkName) {
    if (MobileInterface::instance().isShowAd) dispatchEvent(AdEvents::SHOW_CHAPING, sdkName);
}

// The gate is read at each tick and not here, so an advert shut off now can still appear once the
// gate opens. Each call adds another timer.
void AdDispatchEvent::addTimeShowChaPing(int milliseconds) {
    runtime::Scheduler::instance().every(milliseconds, [] { showChaPing(); }).detach();
}

void AdDispatchEvent::addLoopShowVideo(int milliseconds) {
    runtime::Scheduler::instance().every(milliseconds, [] { showVideo(); }).detach();
}

void AdDispatchEvent::onBuyItem() {
    dispatchEvent(AdEvents::BUY_ITEM);
    // The product's name is read at this moment, so it must be set before onBuyItem() is called.
    MobileInterface::callANE_DataManage(DataManage::kBuy, PayItemData::instance().goodsName);
}

void AdDispatchEvent::addShare() {
    if (MobileInterface::instance().sharePlatform == MobileInterface::SYSTEM_SDK) {
        OpenPlatformInterface::onShare();
    } else {
        dispatchEvent(AdEvents::SHARE_READY);
    }
    // Sent on both branches; the platform setting only chooses between the system's share and
    // SHARE_READY.
    sendAdEventsData(AdEvents::CALL_MOBILE_EVENT,
                     MobileCall{DataManage::kCall, DataManage::kShare, ShareWeixinEvent::instance().shareString});
}

void AdDispatchEvent::callANE_DataManage(int code) {
    MobileInterface::callANE_DataManage(code, DataManage::agreedKey());
}

// The score comes first here but the id first in the data, and both are integers, so the fields
// are named: sendScore(500, 2) sends id 2 with score 500.
void AdDispatchEvent::sendScore(int score, int id) {
    MobileInterface::myDataProxy().dispatchEvent(
        AdEvents(AdEvents::SEND_SCORE, AdPlatformData{.id = id, .score = score}));
}

void AdDispatchEvent::onStatiEvent(int id, const std::string& type) {
    MobileInterface::myDataProxy().dispatchEvent(AdEvents(AdEvents::STATI_EVENT, Statistic{id, type}));
}

// The name is stored before the event goes out, so a listener can already read it. A call without
// one overwrites the name left by the last request.
void AdDispatchEvent::dispatchEvent(std::string_view name, const std::string& sdkName) {
    MobileInterface::instance().openSDKName = sdkName;
    sendAdEventsData(name);
}

// The payload reaches the proxy's listeners alone; those on the global bus get just the name.
void AdDispatchEvent::sendAdEventsData(std::string_view name, framework::Payload data) {
    MobileInterface::myDataProxy().dispatchEvent(AdEvents(name, std::move(data)));
    framework::EventCore::sendEvent(name);
}

}  // namespace bridge
