/*
 * Answers the game's native calls on a desktop. A call is matched by name, and the general call is
 * then split by its code and key. What the player must answer becomes a panel in a queue, whose
 * front is the one being shown. Results go back through NativeEndpoint::report(), so the game
 * hears them later and not inside its own call.
 */
#include "bridge/desktop/DesktopNativeSide.h"

#include "bridge/commands/AdEvents.h"
#include "bridge/desktop/StandInPanel.h"
#include "bridge/native/CallJava.h"
#include "bridge/native/CallJavaEvent.h"
#include "framework/views/Children.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/SymbolDomain.h"
#include "runtime/system/SystemServices.h"
#include "runtime/text/TextField.h"

namespace bridge {
namespace {
constexpr double kToastMilliseconds = 2000;
}

void DesktopNativeSide::install() {
    // The id must equal the one CallJava creates its context with, or the endpoint drops the
    // calls.
    NativeEndpoint::instance().install(CallJava::SYSTEM_URL, std::make_unique<DesktopNativeSide>());
}

runtime::Value DesktopNativeSide::call(const NativeCall& call) {
    const auto argument = [&](std::size_t index) {
        // A call with too few arguments reads an empty value here instead of running past the end.
        return index < call.arguments.size() ? call.arguments[index] : runtime::Value();
    };
    // The text comes straight back, which is what CallJava::test() returns.
    if (call.name == CallJavaEvent::TEST) return argument(0);
    if (call.name == CallJavaEvent::TOAST_MAKETEXT) showToast(argument(0).toText());
    if (call.name == DataManage::kCall) dataManage(argument(0).toInt(), argument(1));
    return {};
}

// Banners, interstitials, points and consent need nothing here.
void DesktopNativeSide::dataManage(int code, const runtime::Value& key) {
    const std::string text = key.toText();
    if (code == DataManage::kShowVideo) {
        enqueue(std::make_shared<AdvertPanel>());
    } else if (code == DataManage::kBuy && text != DataManage::kPlainKey) {
        enqueue(std::make_shared<PurchasePanel>());
    } else if (code == DataManage::kLogin) {
        NativeEndpoint::instance().report(AdEvents::ON_LOGIN_FINISH);
    } else if (code == DataManage::kExit && text == DataManage::agreedKey()) {
        NativeEndpoint::instance().report(AdEvents::EXIT_GAME);
    } else if (code == DataManage::kShare) {
        runtime::SystemServices::instance().setClipboardText(text);
    }
}

void DesktopNativeSide::enqueue(std::shared_ptr<StandInPanel> panel) {
    panels_.push_back(std::move(panel));
    // A size of 1 means that nothing was showing. A second request makes it 2 and waits until the
    // first panel is answered.
    if (panels_.size() == 1) showNextPanel();
}

void DesktopNativeSide::showNextPanel() {
    if (panels_.empty()) return;
    answer_ = panels_.front()->answered.connect([this](const char* status) {
        NativeEndpoint::instance().report(status);
        // The panel is still emitting its signal here, so it is handed to the scheduler and not
        // destroyed on the spot. The pop then removes the emptied pointer and makes the next panel
        // the front.
        runtime::Scheduler::instance().releaseLater(std::move(panels_.front()));
        panels_.pop_front();
        showNextPanel();
    });
    panels_.front()->show();
}

void DesktopNativeSide::showToast(const std::string& text) {
    const auto toast = runtime::SymbolDomain::instance().makeClip("NativeToastUI");
    framework::textOf(*toast, "txt").setText(text);
    // The toast lies over the game, so it must not catch clicks meant for what is below.
    toast->setMouseEnabled(false);
    toast->setMouseChildren(false);
    runtime::Stage::instance().addChild(toast);
    runtime::Scheduler::instance().after(kToastMilliseconds, [toast] { toast->removeFromParent(); }).detach();
}

}  // namespace bridge
