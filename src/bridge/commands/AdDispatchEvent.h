#pragma once

#include <string>
#include <string_view>

#include "bridge/commands/AdEvents.h"
#include "bridge/native/DataManage.h"

namespace bridge {

/// The one way the game asks for adverts, purchases, login, consent, sharing and exit. Answers come back as statuses.
class AdDispatchEvent {
public:
    /// The code of the exit request.
    static constexpr int DATA_MANAGE_CMD = DataManage::kExit;

    /// Each of these four does nothing while its gate in MobileInterface is shut.
    static void showVideo(const std::string& sdkName = {});
    static void showScoreWall(const std::string& sdkName = {});
    static void showBanner(const std::string& sdkName = {});
    /// An interstitial advert.
    static void showChaPing(const std::string& sdkName = {});
    /// These two go on asking until the game ends.
    static void addTimeShowChaPing(int milliseconds = 300000);
    static void addLoopShowVideo(int milliseconds = 600000);

    static void removeAd() { dispatchEvent(AdEvents::REMOVE_BANNER); }
    static void onExit() { dispatchEvent(AdEvents::EXIT_GAME); }
    static void showTop() { dispatchEvent(AdEvents::SHOW_TOP); }
    static void onLogin() { dispatchEvent(AdEvents::LOGIN_ITEM); }
    static void onChangeID() { dispatchEvent(AdEvents::CHANGE_ID); }
    static void onNewRole() { dispatchEvent(AdEvents::NEW_ROLE); }
    static void onRestore() { dispatchEvent(AdEvents::BUY_RESTORE); }
    static void onInit() { dispatchEvent(AdEvents::INIT); }
    static void onUserPrivacy() { dispatchEvent(AdEvents::USER_PRIVACY); }
    static void getScore() { dispatchEvent(AdEvents::GET_SCORE); }

    /// Buys the product named by PayItemData::goodsName.
    static void onBuyItem();
    /// Shares ShareWeixinEvent::shareString.
    static void addShare();
    /// Logs in to the store.
    static void addTaptapLogin() { callANE_DataManage(DataManage::kLogin); }
    /// Sends the code with the agreed key, and raises no event.
    static void callANE_DataManage(int code);

    /// These two go to the hub alone.
    static void sendScore(int score, int id);
    static void onStatiEvent(int id, const std::string& type = "test");

    /// Raises a command on the hub and then, by name, on the global bus.
    static void dispatchEvent(std::string_view name, const std::string& sdkName = {});
    static void sendAdEventsData(std::string_view name, framework::Payload data = {});
};

}  // namespace bridge
