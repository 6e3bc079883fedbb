/*
 * Carries one native status to listeners: the status's code becomes the event's type, and its
 * level the data. The constants are the texts that both sides compare, so a changed spelling
 * breaks the match without a compile error.
 */
#pragma once

#include <string>

#include "framework/events/ProxyEvent.h"

namespace bridge {

/// A native status as an event, and the names of the native side's calls and statuses.
class CallJavaEvent : public framework::ProxyEvent {
public:
    // Several of these texts, such as "buy_success" and "exit_game", also stand in AdEvents. A
    // status passed on by its code is therefore recognised on the hub too, and the two lists have
    // to stay equal.
    static constexpr char CHANGE_SCORE[] = "change_score";
    static constexpr char BUY_SUCCESS[] = "buy_success";
    static constexpr char BUY_FAILED[] = "buy_failed";
    static constexpr char BUY_CANCEL[] = "buy_cancel";
    static constexpr char BUY_ITEM[] = "buy_item";
    static constexpr char MORE_GAMES[] = "more_games";
    static constexpr char EXIT_GAME[] = "exit_game";
    static constexpr char SCREENSHOT_SHARE[] = "screenshot_share";
    static constexpr char INIT[] = "init";
    static constexpr char SHOW_BANNER[] = "show_banner";
    static constexpr char REMOVE_CHAPING[] = "remove_chaping";
    static constexpr char REMOVE_BANNER[] = "remove_banner";
    static constexpr char SHOW_CHAPING[] = "show_chaping";
    static constexpr char SHOW_SCORE_WALL[] = "show_score_wall";
    static constexpr char SHOW_RECOMMEND_WALL[] = "show_recommend_wall";
    // CallJava makes its points calls through "data_manage" with a code, not under these names.
    static constexpr char GET_QUERY_POINTS[] = "getQueryPoints";
    static constexpr char SPEND_POINTS[] = "spendPoints";
    static constexpr char AWARD_POINTS[] = "awardPoints";
    static constexpr char GET_ONLINE_CONFIG[] = "get_online_config";
    static constexpr char TEST[] = "test";
    static constexpr char TOAST_MAKETEXT[] = "toast_maketext";

    CallJavaEvent(std::string_view name, std::string level) : ProxyEvent(name), data(std::move(level)) {}

    /// The status's level.
    const std::string data;
};

}  // namespace bridge
