/*
 * Raises portal requests as named events on one shared hub, and holds the portal settings that go
 * with them. A static helper sends the event, and a GameAPICore adapter added through addAPI
 * receives it in onDataEvent. An adapter has to be installed before a request is sent, since it
 * subscribes only when it is constructed. A request's data travels on the hub itself, so it must
 * be written before the event goes out.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bridge/portal/GameAPICore.h"
#include "framework/events/DataProxy.h"
#include "framework/settings/Switches.h"

namespace bridge {

/// Asks for a portal's services without knowing which portal it is. The installed adapters hear each request.
class OpenPlatformInterface {
public:
    // Requests.
    static constexpr char SEND_SCORE[] = "send_score";
    static constexpr char MORE_GAMES[] = "more_games";
    // GameAPICore does not subscribe to this name or to SHARE, so whoever answers them must listen
    // on the hub directly.
    static constexpr char MORE_GAMES_ICON[] = "more_games_icon";
    static constexpr char SHOW_TOP[] = "show_top";
    static constexpr char SHOW_GAME_LIST[] = "show_game_list";
    static constexpr char SHARE[] = "share";

    // Portals.
    static constexpr char OPEN4399[] = "open4399";
    static constexpr char OPEN3366[] = "open3366";
    static constexpr char OPEN7K7K[] = "open7k7k";
    static constexpr char ZANTO_WIN[] = "zantowin";
    static constexpr char PLEXCPM[] = "plexcpm";
    static constexpr char MOBILE[] = "mobile";

    // Authors.
    static constexpr char VEL_OSK_RA[] = "vel_osk_ra";
    static constexpr char DAR_UMB_ELT[] = "dar_umb_elt";
    static constexpr char SOR_KIP_KIP[] = "sor_kip_kip";
    // Shares the constant of Switches, where platformAuthor also lives, so the two cannot drift
    // apart.
    static constexpr const char* Z_Z = framework::Switches::kBrighteningAuthor;
    static constexpr char NY_VORST[] = "ny_vorst";
    static constexpr char T_O_Q[] = "t_o_q";

    static OpenPlatformInterface& instance() { return runtime::runLong<OpenPlatformInterface>(); }
    static framework::DataProxy& myDataProxy() { return instance().proxy_; }

    /// Installs one more adapter for the rest of the run.
    template <class Adapter>
    static void addAPI() {
        // Construction is also registration, because the GameAPICore constructor subscribes.
        // Nothing checks for duplicates: installing the same adapter twice gives two listeners,
        // and a score would be sent on twice.
        instance().adapters_.push_back(std::make_unique<Adapter>());
    }

    static void sendScore(std::int64_t score);
    static void showGameList() { myDataProxy().sendEvent(SHOW_GAME_LIST); }
    static void showTop() { myDataProxy().sendEvent(SHOW_TOP); }
    static void onMoreGames() { myDataProxy().sendEvent(MORE_GAMES); }
    static void onMoreGamesIcon() { myDataProxy().sendEvent(MORE_GAMES_ICON); }
    static void onShare() { myDataProxy().sendEvent(SHARE); }
    /// Opens the page on which the game can be rated.
    static void onPinJia();

    // The APIMobile constructor replaces this with MOBILE.
    std::string platformName = ZANTO_WIN;
    // A reference, not a copy: writing to it changes the author in Switches for every reader.
    std::string& platformAuthor = framework::Switches::instance().author;

    // PlatformAttribute has flags with some of the same names, but they are separate values. A
    // store switch that hides a button in both places has to write both.
    bool topButtonVisible = true;
    bool sendScoreButtonVisible = true;
    bool moreGamesButtonVisible = true;
    bool onMoreGamesIconButtonVisible = true;
    bool onGetFreeGoldButtonVisible = true;
    bool onBuyButtonVisible = true;
    bool onShareButtonVisible = true;
    bool onExitButtonVisible = false;

    // The Google Play switch sets this to 2.
    int fontType = 1;
    /// With 2 the privacy window opens the online policy.
    int language = 1;
    std::string gameURL;
    std::string userPrivacyURL;
    int GAME_PLATFORM_ROOM_ID = 0;

private:
    // Declared before the adapters, so it is destroyed after them and their connections never
    // outlive the hub.
    framework::DataProxy proxy_;
    std::vector<std::unique_ptr<GameAPICore>> adapters_;
};

}  // namespace bridge
