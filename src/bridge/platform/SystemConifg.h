#pragma once

#include <string>

#include "framework/settings/BuildSettings.h"

namespace bridge {

/// The bridge's build values, and what kind of device this is. The life has a class of the same name for its own.
class SystemConifg {
public:
    static constexpr char GAME_NAME[] = "GAME_NAME";
    static constexpr char IOS[] = "IOS";
    static constexpr char ANDROID[] = "ANDROID";

    static SystemConifg& instance() { return runtime::runLong<SystemConifg>(); }
    SystemConifg();

    static bool isAndroid();
    static bool isIOS();
    static bool isiPad();
    static bool isIosOrPad() { return isIOS() || isiPad(); }
    static bool isMobile();

    bool isDebug = true;
    std::string appID = framework::BuildSettings::get("ios.app_id");
    std::string makePurchaseID = "com.toq.duradav.Brenvolt.cash1";
    std::string gamePicURL = framework::BuildSettings::get("link.game_picture");
    std::string moreGamesURL = framework::BuildSettings::get("link.more_games");
    std::string admobID;
    std::string adID_iphone = framework::BuildSettings::get("advert.ios_id");
    std::string adID_ipad = adID_iphone;
    std::string adID_android = framework::BuildSettings::get("advert.android_id");
    std::string info1 = "Thanks, now you can play the game without advertising!";
};

}  // namespace bridge
