/*
 * Fills the head-up display from GameData: level and target are written once, while the two scores
 * are rewritten at each UP_DATA.
 */
#include "gem/scene/EditMap.h"

#include "gem/scene/GameLayer.h"
#include "gem/state/GameData.h"
#include "gem/windows/WindowsLayer.h"
#include "runtime/core/Numbers.h"

namespace gem {

EditMap::EditMap() : ViewBody("EditMapUI") {
    addOperation("onPause", [] { gameLayer().myWindowsLayer->onPause(); });
    addOperation("onBack", [] { gameLayer().leave(); });
    addMouseEvent();

    GameData& state = gameData();
    // onNewGame() leaves the target at 0, so it must be set before `totalScoreMc` is written
    // below.
    state.setNextLevelScore();
    keep(state.myDataProxy.addEventListener(GameData::UP_DATA, [this](const auto&) { showScores(); }));
    show("levelMc", state.level);
    show("totalScoreMc", state.nextLevelScore);
    // No event has announced the starting values, so they are written here.
    showScores();
}

void EditMap::showScores() {
    show("scoreMc", gameData().score);
    show("highestScoreMc", gameData().highestScore);
}

void EditMap::show(std::string_view part, int number) { getMcTxt(part).setText(runtime::toText(number)); }

}  // namespace gem
