#pragma once

#include <string>

#include "bridge/portal/GameAPICore.h"
#include "framework/settings/BuildSettings.h"

namespace bridge {

/// The portal adapter of a phone: requests become the bridge's commands, or open a store page.
class APIMobile : public GameAPICore {
public:
    static constexpr char version[] = "1";

    APIMobile();

    void onDataEvent(const framework::ProxyEvent& event) override;

    static void onSendScore(int score, int id = 0);
    static void onShowTop();
    static void onShowGameList();
    static void openURL(const std::string& link, const std::string& window = "_blank");

    const std::string GAME_ID = framework::BuildSettings::get("portal.game_id");
};

}  // namespace bridge
