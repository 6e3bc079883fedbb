#pragma once

#include <string>

#include "framework/events/Payload.h"
#include "framework/events/ProxyEvent.h"

namespace bridge {

/// The payload of SEND_SCORE.
struct AdPlatformData {
    /// The score board or level.
    int id = 0;
    int score = 0;
    bool isShowUI = false;
};

/// The payload of CALL_MOBILE_EVENT: the native call `event`(`id`, `key`).
struct MobileCall {
    std::string event;
    int id = 0;
    std::string key;
};

/// The payload of STATI_EVENT.
struct Statistic {
    int id = 0;
    std::string type;
};

/// A command on the bridge's hub, and the names of all commands and of the statuses that answer them.
class AdEvents : public framework::ProxyEvent {
public:
    // Commands.
    static constexpr char INIT[] = "init";
    static constexpr char USER_PRIVACY[] = "user_privacy";
    static constexpr char SHOW_BANNER[] = "show_banner";
    static constexpr char REMOVE_BANNER[] = "remove_banner";
    static constexpr char SHOW_CHAPING[] = "show_chaping";
    static constexpr char SHOW_SCORE_WALL[] = "show_score_wall";
    static constexpr char SHOW_VIDEO_AD[] = "show_video_ad";
    static constexpr char SHOW_RECOMMEND_WALL[] = "show_recommend_wall";
    static constexpr char SHOW_TOP[] = "show_top";
    static constexpr char SEND_SCORE[] = "send_score";
    static constexpr char GET_SCORE[] = "get_score";
    static constexpr char STATI_EVENT[] = "stati_event";
    static constexpr char BUY_ITEM[] = "buy_item";
    static constexpr char BUY_RESTORE[] = "buy_restore";
    static constexpr char LOGIN_ITEM[] = "login_item";
    static constexpr char CHANGE_ID[] = "change_id";
    static constexpr char NEW_ROLE[] = "new_role";
    static constexpr char MORE_GAMES[] = "more_games";
    static constexpr char EXIT_GAME[] = "exit_game";
    static constexpr char SCREENSHOT_SHARE[] = "screenshot_share";
    static constexpr char SHARE_READY[] = "share_ready";
    static constexpr char GET_ONLINE_CONFIG[] = "get_online_config";
    static constexpr char TEST[] = "test";
    static constexpr char TOAST_MAKETEXT[] = "toast_maketext";
    static constexpr char CALL_MOBILE_EVENT[] = "call_mobile_event";

    // Statuses.
    static constexpr char AD_VIDEO_COMPLETED[] = "ad_video_completed";
    static constexpr char AD_VIDEO_CLOSE[] = "ad_video_close";
    static constexpr char AD_VIDEO_CLICK[] = "ad_video_click";
    static constexpr char AD_LOAD_COMPLETE[] = "ad_load_complete";
    static constexpr char ON_LOGIN_FINISH[] = "on_login_finish";
    static constexpr char CHANGE_SCORE[] = "change_score";
    static constexpr char BUY_SUCCESS[] = "buy_success";
    static constexpr char BUY_FAILED[] = "buy_failed";
    static constexpr char BUY_CANCEL[] = "buy_cancel";
    static constexpr char SHARE_CANCEL[] = "share_cancel";
    static constexpr char SHARE_COMPLETE[] = "share_complete";

    /// The bridge has left a log line on the hub.
    static constexpr char AD_LOG[] = "ad_log";
    /// On the global bus: the gem module asks its host for a rewarded video.
    static constexpr char OPEN_AD[] = "open_ad";

    static constexpr bool isBanner = true;
    static constexpr bool isShowChaPing = true;
    static constexpr bool isVideo = true;

    explicit AdEvents(std::string_view name, framework::Payload payload = {})
        : ProxyEvent(name), data(std::move(payload)) {}

    const framework::Payload data;
};

}  // namespace bridge
