/*
 * Answers questions about the build's store and the last named advert SDK, puts purchases on the
 * hub, and forwards calls to the native side.
 */
#include "bridge/platform/MobileInterface.h"

#include "bridge/commands/AdEvents.h"
#include "bridge/native/TOQCallJava.h"
#include "runtime/core/Console.h"

namespace bridge {

bool MobileInterface::isSameSDKName(const std::string& name) {
    const std::string& last = instance().openSDKName;
    return last.empty() || last == name;
}

bool MobileInterface::isPayList() {
    const auto& mobile = instance();
    return mobile.platform == AND && (mobile.store == MORE_SDK || mobile.store == QQ_Q);
}

IAdInterface* MobileInterface::getAdSDK() {
    // The trace does not stop the call: null is still returned, so the caller has to test the
    // result.
    if (!instance().adSDK) runtime::Console::trace("IAdInterface:接口未设置");
    return instance().adSDK.get();
}

void MobileInterface::openPayment(framework::Payload data) {
    // The payload goes on the hub before the event, so a listener that reads the hub finds this
    // purchase. The default empty payload replaces older data too.
    myDataProxy().data = std::move(data);
    myDataProxy().sendEvent(AdEvents::BUY_ITEM);
}

void MobileInterface::callANE(const std::string& name, int code, const std::optional<std::string>& key) {
    if (auto* bridge = instance().myTOQCallJava) bridge->mySDK.callANE(name, code, key);
}

void MobileInterface::callANE_DataManage(int code, const std::optional<std::string>& key) {
    callANE(DataManage::kCall, code, key);
}

}  // namespace bridge
