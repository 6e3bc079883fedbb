/*
 * Panels that play the part of a phone's screens and turn a button or a timer into one status. The
 * owner connects to `answered`, calls show() and waits; the panel closes itself before it emits.
 */
#include "bridge/desktop/StandInPanel.h"

#include "bridge/commands/AdEvents.h"
#include "bridge/purchases/PaymentEvent.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace bridge {

void StandInPanel::show() {
    addMouseEvent();
    runtime::Stage::instance().addChild(myClip);
}

void StandInPanel::answer(const char* status) {
    // Closing comes first because a listener may put the next panel on the stage during the emit.
    close();
    answered.emit(status);
}

AdvertPanel::AdvertPanel() : StandInPanel("NativeAdvertUI") {
    addOperation("onCloseAdvert", [this] { answer(AdEvents::AD_VIDEO_CLOSE); });
    render();
}

void AdvertPanel::show() {
    StandInPanel::show();
    // The timer starts on show and not in the constructor, so a panel waiting in the queue loses
    // no seconds.
    keep(runtime::Scheduler::instance().every(1000, [this] { tick(); }));
}

void AdvertPanel::tick() {
    // From 3 the ticks draw 2 and 1; the third reaches 0 and answers without drawing it.
    if (--secondsLeft_ == 0) return answer(AdEvents::AD_VIDEO_COMPLETED);
    render();
}

void AdvertPanel::render() { getTxt("countdown").setText(runtime::toText(secondsLeft_)); }

PurchasePanel::PurchasePanel() : StandInPanel("NativePurchaseUI") {
    addOperation("onConfirmPurchase", [this] { answer(PaymentEvent::PURCHASE_TRANSACTION_SUCCESS); });
    addOperation("onCancelPurchase", [this] { answer(PaymentEvent::PURCHASE_TRANSACTION_CANCEL); });
}

}  // namespace bridge
