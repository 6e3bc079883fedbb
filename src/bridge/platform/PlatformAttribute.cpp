/*
 * Turns the store key of the build's settings into one call of a store switch. That switch writes
 * the store's name, and where needed the platform, the skin and the button flags, into the shared
 * instances of MobileInterface, PlatformAttribute and OpenPlatformInterface. The switches build on
 * one another, so a later write overrides an earlier one and the order inside each matters.
 * Nothing restores the defaults, so a second switch in the same run would keep what the first had
 * set.
 */
#include "bridge/platform/PlatformAttribute.h"

#include <map>

#include "bridge/platform/MobileInterface.h"
#include "bridge/portal/OpenPlatformInterface.h"
#include "framework/settings/BuildSettings.h"
#include "runtime/core/Console.h"

namespace bridge {
namespace {

constexpr int kGooglePlayFont = 2;

void setStore(const char* key) { MobileInterface::instance().store = key; }

// For stores without cash sales: names the store, then applies addNoBuy. A caller that wants
// another value for one of those flags must set it afterwards.
void setFreeStore(const char* key) {
    setStore(key);
    PlatformAttribute::addNoBuy();
}

/// Adverts, sharing and VIP coupons take the place of the portal's buy button.
void offerAdvertsInsteadOfBuying() {
    auto& platform = PlatformAttribute::instance();
    platform.onADToolCashButtonVisible = true;
    platform.onVIPVisible = true;
    platform.onADVisible = true;

    auto& portal = OpenPlatformInterface::instance();
    portal.onShareButtonVisible = true;
    portal.onGetFreeGoldButtonVisible = true;
    portal.onBuyButtonVisible = false;
}

}  // namespace

void PlatformAttribute::applyBuildSettings() {
    // The keys are build settings, not always store names: "app_store", "app_store_paid" and
    // "app_store_qq" all end with the store APP_STORE. onTapTap takes an int, so lambdas adapt it
    // to the table's function type.
    const std::map<std::string, void (*)()> switches = {
        {MobileInterface::XIAOMI_COM, onXiaoMi},
        {MobileInterface::GOOGLE_PAY, onGooglePlay},
        {MobileInterface::OPEN_3839, on3839},
        {MobileInterface::API4399_NET, on4399},
        {MobileInterface::APP_STORE, onAppStore},
        {"app_store_paid", onAppStoreBuy},
        {"app_store_qq", onQQ_AppStore},
        {MobileInterface::TAP_TAP, [] { onTapTap(); }},
        {"tap_tap_real_name", [] { onTapTap(1); }},
        {MobileInterface::GHZS_COM, onGHZS_COM},
        {MobileInterface::QQ_Q, onQQ},
    };
    const std::string store = framework::BuildSettings::get("store");
    if (const auto found = switches.find(store); found != switches.end()) {
        found->second();
    } else {
        // The store keeps its earlier value here, and the language below is still applied.
        runtime::Console::error("the build's settings name an unknown store: " + store);
    }
    if (framework::BuildSettings::get("language") == EN) setLanguage();
}

void PlatformAttribute::addNoBuy() {
    offerAdvertsInsteadOfBuying();
    // This flag is separate from the portal's flag of the same name, which the call above has
    // already cleared.
    instance().onBuyButtonVisible = false;
    instance().isCashPayment = false;
}

void PlatformAttribute::onGooglePlay() {
    setStore(MobileInterface::GOOGLE_PAY);
    OpenPlatformInterface::instance().fontType = kGooglePlayFont;
}

void PlatformAttribute::onXiaoMi() { setFreeStore(MobileInterface::XIAOMI_COM); }

void PlatformAttribute::on3839() { setFreeStore(MobileInterface::OPEN_3839); }

void PlatformAttribute::on4399() { setFreeStore(MobileInterface::API4399_NET); }

void PlatformAttribute::onGHZS_COM() { setFreeStore(MobileInterface::GHZS_COM); }

void PlatformAttribute::onAppStore() {
    MobileInterface::instance().platform = MobileInterface::IOS;
    setFreeStore(MobileInterface::APP_STORE);
}

void PlatformAttribute::onAppStoreBuy() {
    setStore(MobileInterface::APP_STORE);
    instance().skin = kThirdSkin;
}

void PlatformAttribute::onQQ_AppStore() {
    onQQ();
    // Must follow onQQ, which names QQ_Q as the store; in the other order that name would remain.
    setStore(MobileInterface::APP_STORE);
}

void PlatformAttribute::onTapTap(int realName) {
    setFreeStore(MobileInterface::TAP_TAP);
    instance().skin = kThirdSkin;
    // setFreeStore has just turned this flag on through addNoBuy, so it can only be cleared after
    // that call.
    instance().onVIPVisible = false;
    if (realName == 1) instance().isRealName = true;
}

void PlatformAttribute::onQQ() {
    setStore(MobileInterface::QQ_Q);
    // Unlike addNoBuy, this leaves isCashPayment and the platform's own buy flag as they were.
    offerAdvertsInsteadOfBuying();
}

bool PlatformAttribute::isIOS() { return MobileInterface::instance().platform == MobileInterface::IOS; }

}  // namespace bridge
