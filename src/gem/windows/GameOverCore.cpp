/*
 * Shows the end of a board. The score is worked out once, at construction, and the text, the
 * payment to the host and the advert's reward are all taken from that fixed value. Both payments
 * go through handBack(), while onSendScore() sends the score of the game data as it stands.
 */
#include "gem/windows/GameOverCore.h"

#include "bridge/commands/AdEvents.h"
#include "bridge/platform/PlatformAttribute.h"
#include "bridge/portal/OpenPlatformInterface.h"
#include "framework/views/BlackBackground.h"
#include "gem/scene/GameLayer.h"
#include "gem/state/GameData.h"
#include "gem/state/MusicData.h"
#include "gem/state/Scoring.h"
#include "gem/state/SystemData.h"
#include "runtime/core/Numbers.h"

namespace gem {
namespace {
constexpr double kAdvertBonus = 2;
}  // namespace

GameOverCore::GameOverCore(const std::string& skin)
    : ViewBody(skin), score(finalScore(gameData().score, UserData::instance().noRemoveGem)) {
    addOperation("onBackMenu", [this] { handBack(score); });
    addOperation("onPlayAgian", [] { gameLayer().onPlayAgian(); });
    addOperation("onCancel", [] { gameLayer().leave(); });
    addOperation("onNextLevel", [] { gameLayer().leave(); });
    addOperation("onSendScore", &GameOverCore::onSendScore);
    addOperation("onAD", &GameOverCore::onAD);
    addMouseEvent();
    addBackGround();

    const int gemsLeft = UserData::instance().noRemoveGem;
    MusicData::addGameOver(gemsLeft);
    getMcTxt("scoreMc").setText(runtime::toText(score));
    hideButton("onAD");
    // The frame is one above the count: with no gems left the clip stops at 1, with three left at
    // 4.
    getMc("infoMc").gotoAndStop(gemsLeft + 1);
}

// Static, with the points passed by value, so nothing here needs the window once leave() has run.
// A hook that is not set is skipped.
void GameOverCore::handBack(int points) {
    gameLayer().leave();
    if (const auto pay = bridge::PlatformAttribute::instance().movieFunction1) pay(points);
}

void GameOverCore::onAD() {
    // The reward is set before the event goes out, so that a host which answers at once finds it.
    // A score of 150 pays 300.
    bridge::PlatformAttribute::instance().movieFunction2 =
        guard([this] { handBack(runtime::toInt(kAdvertBonus * score)); });
    sendEvent(bridge::AdEvents::OPEN_AD);
}

void GameOverCore::onSendScore() {
    bridge::OpenPlatformInterface::sendScore(gameData().score);
    hideButton("onSendScore");
}

void GameOverCore::hideButton(std::string_view name) {
    if (auto* button = findBtn(name)) button->setVisible(false);
}

}  // namespace gem
