/*
 * Drives a life from its end to what follows, and connects the game to the mini-game. An ending
 * shows its cause in a box first; the callback left for that box then opens the life-over window
 * and saves. From there the player can revive through a rewarded advert, or wipe the slot and go
 * home. The mini-game receives its callbacks through the platform bridge, and its score comes back
 * as gold.
 */
#include "life/managers/GameManage.h"

#include <cmath>

#include "bridge/platform/PlatformAttribute.h"
#include "framework/system/MovieSystem.h"
#include "life/config/LC.h"
#include "life/managers/AdAwardManage.h"
#include "life/managers/MusicData.h"
#include "life/managers/RoleManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/Attr.h"
#include "life/records/Rows.h"
#include "life/state/GameData.h"
#include "life/state/SlotTable.h"
#include "life/state/SystemData.h"
#include "life/state/UserData.h"
#include "life/windows/Scenes.h"

namespace life {
namespace {

constexpr int kMostRevivals = 3;
constexpr int kRevivalStamina = 50;
constexpr double kScorePerBusinessFactor = 2000;

// Mood and health stay as they are: a player who does nothing about them dies again.
void revive() {
    GameData& life = gameData();
    windows().closeAllWindows();
    life.addSX(Attr::Stamina, kRevivalStamina);
    life.setSXValue(Attr::Dead, 0);
    // RoleManage::onNextDay() ends the life again as long as this flag is set, so it has to be
    // cleared together with Attr::Dead.
    roleManage().isOver = false;
    windows().addClickInfo("你复活了");
    MusicData::addHomeBG();
}

Money scoreFactor() {
    GameData& life = gameData();
    // A salary of 3000.7 with a home factor of 2 and a business factor of 50 gives 3000 * 2 + 2000
    // * 50 / 100 = 7000.
    return runtime::toInt64(std::trunc(life.getSXValue(Attr::Salary)) * life.getSXValue(Attr::HomeFactor) +
                            kScorePerBusinessFactor * life.getSXValue(Attr::BusinessFactor) / 100);
}

}  // namespace

void GameManage::addGameOver(const std::optional<std::string>& cause) {
    GameData& life = gameData();
    // Counted before the life-over window opens, so canRevive() already sees this ending: the
    // first three endings offer revival, the fourth does not.
    ++life.roleOverState;
    life.setSXValue(Attr::Stamina, 0);
    life.roleOverString = cause.value_or(roleManage().roleOverString);
    // Set before the box opens. MessageManage::addMessageData() installs its own callback only
    // where none is set, so it does not displace this one.
    systemData().clickInfoWinBackFun = [this] { addRoleOver(); };
    windows().addClickTitleInfo("......", life.roleOverString);
    MusicData::addSoundFlow(MusicData::gameOver);
}

void GameManage::addRoleOver() {
    windows().addGameOverWin();
    gameData().saveData();
}

bool GameManage::canRevive() const { return gameData().roleOverState <= kMostRevivals; }

void GameManage::onRePlay() { AdAwardManage::instance().addGiftADPlay(revive); }

void GameManage::onNewGame() {
    windows().addYesNoWinString(LC::newUserData1, LC::newUserData2, [this] { onNewGameOK(); });
}

void GameManage::onNewGameOK() {
    // The slot is erased first, because onRoleOverBackHome() resets the roleID that names it.
    GameData::allUserLocalData().erase(userData().roleID);
    onRoleOverBackHome();
}

void GameManage::onRoleOverBackHome() {
    userData().roleID = 0;
    gameLayer().onBackHome();
}

void GameManage::addMiniGame1() { WrokManage::instance().addRunID(ActivityId::MiniGame); }

void GameManage::addGameView1() {
    auto& handOff = bridge::PlatformAttribute::instance();
    // Without a business nothing is written here, and the entry in allData stays as it is.
    if (gameData().runsBusiness()) {
        handOff.allData.set(bridge::PlatformAttribute::kScoreFactor, scoreFactor());
    }
    handOff.movieFunction2 = [&adverts = AdAwardManage::instance()] { adverts.onYes(); };
    handOff.movieFunction1 = [this](Money score) { onGetGold(score); };
    windows().addGameView();
}

void GameManage::onGetGold(Money score) { gameData().addGold(score); }

void GameManage::copyObjectGameData() {
    framework::MovieSystem::copyObject(GameData::allUserLocalData().toValue());
    windows().addInfo("(:");
}

}  // namespace life
