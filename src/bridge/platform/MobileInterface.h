#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/native/Providers.h"
#include "framework/events/DataProxy.h"
#include "framework/settings/Switches.h"

namespace bridge {

class TOQCallJava;

/// The build's store and platform, the advert gates, the bridge's hub and the direct way to the native side.
class MobileInterface {
public:
    static constexpr const char* IOS = framework::Switches::kIos;
    static constexpr const char* AND = framework::Switches::kAndroid;

    // The keys of the stores and SDKs.
    static constexpr char SINA_WEIBO[] = "sina_weibo";
    static constexpr char BMOB_CN[] = "bmob_CN";
    static constexpr char WEI_XING[] = "wei_xing";
    static constexpr char ALI_PAY[] = "ali_pay";
    static constexpr char FREE_AD[] = "free_ad";
    static constexpr char XIAOMI_COM[] = "xiaomiCOM";
    static constexpr char BAIDU_COM[] = "baidu_com";
    static constexpr char GFAN_COM[] = "gfanCOM";
    static constexpr char APP360_CN[] = "app360_cn";
    static constexpr char API4399_NET[] = "4399apiNET";
    static constexpr char YOUMI_NET[] = "youmi_net";
    static constexpr char WAPS_CN[] = "waps_cn";
    static constexpr char SIGMOB_COM[] = "sigmob_com";
    static constexpr char ADCOLONY_COM[] = "adcolony_com";
    static constexpr char PAPA91_COM[] = "PAPA91_COM";
    static constexpr char DOMOB_CN[] = "domob_cn";
    static constexpr char APP_STORE[] = "app_store";
    static constexpr char ADMOB_COM[] = "admob_com";
    static constexpr char FLG_COM[] = "flg_com";
    static constexpr char GOOGLE_PAY[] = "google_pay";
    static constexpr char MORE_SDK[] = "more_sdk";
    static constexpr char SYSTEM_SDK[] = "system_sdk";
    static constexpr char PC[] = "pc";
    static constexpr char QQ_Q[] = "qq_q";
    static constexpr char TAP_TAP[] = "tap_tap";
    static constexpr char GHZS_COM[] = "ghzs_com";
    static constexpr char OPEN_QQ[] = "open_qq";
    static constexpr char OPEN_3839[] = "open_3839";
    static constexpr char SAMSUNG_APPS_COM[] = "samsung_apps_com";
    static constexpr char DOU_YIN[] = "dou_yin";

    // Names on the hub.
    static constexpr char SHOW_AD[] = "showAd";
    static constexpr char OPEN_PAYMENT[] = "open_payment";

    static MobileInterface& instance() { return runtime::runLong<MobileInterface>(); }
    /// The hub: commands are raised on it, and native statuses repeated on it.
    static framework::DataProxy& myDataProxy() { return instance().hub_; }

    /// True also when the last command named no SDK.
    static bool isSameSDKName(const std::string& name);
    static bool isPayList();
    /// The points wall, or null.
    static IAdInterface* getAdSDK();
    static void openPayment(framework::Payload data = {});
    static std::string getStoreInfo() { return "_s:" + instance().store; }
    /// Both are dropped while there is no bridge.
    static void callANE(const std::string& name, int code, const std::optional<std::string>& key = std::nullopt);
    static void callANE_DataManage(int code, const std::optional<std::string>& key = std::nullopt);

    /// The bridge, once it has been made.
    TOQCallJava* myTOQCallJava = nullptr;
    /// A platform's providers; this build has none.
    std::shared_ptr<IAdInterface> adSDK;
    std::shared_ptr<IShareInterface> shareSDK;
    std::shared_ptr<ITOQToolInterface> toqTools;

    /// The advert SDK that the last command named.
    std::string openSDKName;
    std::vector<std::string> openSDKNameList{YOUMI_NET, BAIDU_COM, WAPS_CN};
    int id = 1;
    std::string& store = framework::Switches::instance().store;
    std::string& platform = framework::Switches::instance().platform;

    /// The gates of interstitials and banners, of the points wall and of rewarded videos.
    bool isShowAd = true;
    bool isShowScoreWall = true;
    bool isShowVideo = true;

    bool isGoQQGroup = false;
    std::string shareType = "1";
    std::string shareString = "无分享信息";
    std::string sharePlatform = WEI_XING;
    std::string moreGamesIconURL = "无地址";

private:
    framework::DataProxy hub_;
};

}  // namespace bridge
