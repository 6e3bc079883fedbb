/*
 * Carries commands from the hub to the native SDK wrapper, and statuses from the SDK to the hub
 * and the global bus. The INIT command has to come first, since it creates the context that the
 * other calls go through. Simple commands are looked up in a table, and those that need more have
 * their own branch.
 */
#include "bridge/native/TOQCallJava.h"

#include "bridge/commands/AdEvents.h"
#include "bridge/platform/MobileInterface.h"
#include "framework/events/EventCore.h"
#include "runtime/core/Numbers.h"

namespace bridge {
namespace {

// These need only a code and go with the plain key: SHOW_CHAPING becomes "data_manage 5 1".
constexpr std::pair<std::string_view, int> kPlainCommands[] = {
    {AdEvents::SHOW_VIDEO_AD, DataManage::kShowVideo},    {AdEvents::SHOW_CHAPING, DataManage::kShowInterstitial},
    {AdEvents::REMOVE_BANNER, DataManage::kRemoveBanner}, {AdEvents::SHOW_BANNER, DataManage::kShowBanner},
    {AdEvents::USER_PRIVACY, DataManage::kConsent},
};

/// The line that the native side's log gets for a command with a payload.
std::string logLine(const AdEvents& command) {
    // A call of "pay" with id 7 gives "1.onAdEvents:call_mobile_event:pay /7". A score for board 3
    // has no event name and ends in ":undefined /3".
    std::string event = "undefined";
    std::string id = "undefined";
    if (const auto* call = command.data.as<MobileCall>()) {
        event = call->event;
        id = runtime::toText(call->id);
    } else if (const auto* score = command.data.as<AdPlatformData>()) {
        id = runtime::toText(score->id);
    }
    return "1.onAdEvents:" + command.type + ":" + event + " /" + id;
}

}  // namespace

TOQCallJava::TOQCallJava() { MobileInterface::instance().myTOQCallJava = this; }

TOQCallJava::~TOQCallJava() {
    // At the end of the run MobileInterface may already be gone, and it must not be created anew
    // just to clear the pointer.
    if (auto* mobile = runtime::runLongIfAlive<MobileInterface>()) mobile->myTOQCallJava = nullptr;
}

void TOQCallJava::onInit() {
    mySDK.init(id1, key1, key2, key3, isDebug);
    // The context exists only after init(), and a new one needs this relay connected again.
    relay_ = mySDK.context->status.connect([](const NativeStatus& status) {
        MobileInterface::myDataProxy().sendEvent(status.code);
        framework::EventCore::sendEvent(status.code);
    });
}

void TOQCallJava::onAdEvents(const framework::ProxyEvent& event) {
    // The hub also carries plain events, such as relayed statuses, so the cast may give null and
    // the payload is read only after a check.
    const auto* command = dynamic_cast<const AdEvents*>(&event);
    if (command && command->data) mySDK.test(logLine(*command));

    if (event.type == AdEvents::CALL_MOBILE_EVENT) {
        const auto* call = command ? command->data.as<MobileCall>() : nullptr;
        if (call) mySDK.callANE(call->event, call->id, call->key);
    } else if (event.type == AdEvents::TOAST_MAKETEXT) {
        mySDK.toastMakeText();
    } else if (event.type == AdEvents::INIT) {
        onInit();
    }
    for (const auto& [name, code] : kPlainCommands) {
        if (event.type == name) mySDK.callANE(DataManage::kCall, code);
    }
}

}  // namespace bridge
