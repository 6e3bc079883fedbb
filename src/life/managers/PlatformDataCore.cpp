/*
 * Subscribes to the bridge's hub when it is constructed and passes what it hears to two handlers
 * that the derived class supplies.
 */
#include "life/managers/PlatformDataCore.h"

#include "bridge/commands/AdDispatchEvent.h"
#include "bridge/platform/MobileInterface.h"
#include "bridge/purchases/PaymentEvent.h"
#include "framework/log/Logger.h"

namespace life {

using bridge::PaymentEvent;

PlatformDataCore::PlatformDataCore() {
    framework::DataProxy& hub = bridge::MobileInterface::myDataProxy();
    // All five results share one handler, which has to tell them apart by the event's type.
    for (const char* result : {PaymentEvent::FINISH_TRANSACTION_SUCCESS, PaymentEvent::PURCHASE_TRANSACTION_SUCCESS,
                               PaymentEvent::PURCHASE_TRANSACTION_FAIL, PaymentEvent::PURCHASE_TRANSACTION_CANCEL,
                               PaymentEvent::RESTORE_TRANSACTION_FAIL}) {
        hub_.push_back(hub.addEventListener(result, [this](const auto& event) { onFinishTransactionSuccess(event); }));
    }
    hub_.push_back(
        hub.addEventListener(bridge::AdEvents::CHANGE_SCORE, [this](const auto& event) { onDataProxy(event); }));

    // Requested after the listeners are in place, because an answer that came earlier would go
    // unheard.
    bridge::AdDispatchEvent::getScore();
    framework::Logger::instance().info("开启平台支付数据管理！");
}

}  // namespace life
