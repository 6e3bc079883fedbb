#pragma once

#include <optional>
#include <string>

#include "life/managers/ManageCore.h"
#include "life/records/Fwd.h"

namespace life {

/// The end of a life, revival, starting over, and the launch of the gem mini-game.
class GameManage : public ManageCore {
public:
    static GameManage& instance() { return runtime::runLong<GameManage>(); }

    /// Ends the life; with no cause given, of the one that the month found.
    void addGameOver(const std::optional<std::string>& cause = {});
    /// Opens the life-over window and saves.
    void addRoleOver();
    /// Whether the life-over window still offers revival.
    bool canRevive() const;
    /// Revival, for a rewarded advert.
    void onRePlay();
    /// Asks whether to wipe this life.
    void onNewGame();
    void onNewGameOK();
    void onRoleOverBackHome();

    /// Offers the mini-game activity.
    void addMiniGame1();
    /// Hands the mini-game its score factor and callbacks, and opens it.
    void addGameView1();
    void onGetGold(Money score);

    /// Puts the slot table on the clipboard as JSON.
    void copyObjectGameData();
};

}  // namespace life
