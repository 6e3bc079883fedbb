#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/settings/Switches.h"
#include "runtime/value/Value.h"

namespace bridge {

/// The switches that go with each store, and the slots through which the life and the gem module hand things over.
class PlatformAttribute {
public:
    static constexpr const char* CN = framework::Switches::kChinese;
    static constexpr const char* EN = framework::Switches::kEnglish;
    static constexpr char ON_CHANGE_GAME_VISIBLE[] = "on_change_game_visible";
    /// The key of the gem module's score factor in `allData`.
    static constexpr char kScoreFactor[] = "w2";

    static PlatformAttribute& instance() { return runtime::runLong<PlatformAttribute>(); }

    /// Throws the store switch and the language switch that the build's settings name.
    static void applyBuildSettings();

    /// The store switches. A build throws one, at start.
    static void onGooglePlay();
    static void onXiaoMi();
    static void on3839();
    static void on4399();
    static void onAppStore();
    static void onAppStoreBuy();
    static void onQQ_AppStore();
    static void onTapTap(int realName = 0);
    static void onGHZS_COM();
    static void onQQ();
    /// The buttons of a store that sells nothing for cash.
    static void addNoBuy();

    static bool isSkin3() { return instance().skin == kThirdSkin; }
    static bool isIOS();
    static void setLanguage() { instance().language = EN; }

    /// Set by the host: takes the gem module's final score.
    std::function<void(std::int64_t)> movieFunction1;
    /// The reward of the video that the gem module asks for.
    std::function<void()> movieFunction2;
    /// A map that the host and the gem module share.
    runtime::Value allData;

    bool topButtonVisible = true;
    bool sendScoreButtonVisible = true;
    bool moreGamesButtonVisible = true;
    bool onShareButton = true;
    bool onLotteryButtonVisible = true;
    bool onCopyButtonVisible = true;
    bool onChatButtonVisible = true;
    bool onBuyButtonVisible = true;
    bool commonButtonVisible = true;
    bool isIOSNoBuy = false;
    bool isCashPayment = true;
    bool isShowMoreFreeCash = false;
    bool onHDButtonVisisble = true;
    bool onPinJiaGameVisible = true;
    bool onADVisible = true;
    bool onADToolCashButtonVisible = false;
    bool onVIPVisible = true;
    bool onChangeGameVisible = false;

    /// Whether consent is followed by the store's login.
    bool isRealName = false;
    int skin = 1;
    std::string& language = framework::Switches::instance().language;

private:
    static constexpr int kThirdSkin = 3;
};

}  // namespace bridge
