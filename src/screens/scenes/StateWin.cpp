/*
 * Draws the status screen from the current life and passes its taps on to the rules and to the
 * other windows. It keeps no copy of the life: each drawing reads gameData() again. A state change
 * redraws the gauges, the header and the diary, while a diary event redraws the diary alone.
 * GamePlay prepares the UI state and then puts this screen on the scene.
 */
#include "screens/scenes/StateWin.h"

#include "framework/helpers/TxtColor.h"
#include "framework/world/SystemManage.h"
#include "life/actions/StatusActions.h"
#include "life/config/SXConfig.h"
#include "life/managers/MusicData.h"
#include "life/managers/StoreManage.h"
#include "life/records/Attr.h"
#include "life/records/MessageParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "runtime/text/TextField.h"
#include "screens/bases/Readouts.h"
#include "screens/scenes/GameLayer.h"
#include "screens/scenes/WindowsLayer.h"

namespace screens {

using framework::TxtColor;

StateWin::StateWin() : SceneViewBody("StateWinUI1") {
    addOperation("onNext", life::StatusActions::onNext);
    addOperation("onGold", life::StatusActions::onGold);
    addOperation("onFriend", life::StatusActions::onFriend);
    addOperation("onWrok", life::StatusActions::onWrok);
    addOperation("onGame", life::StatusActions::onGame);
    addOperation("onMore", life::StatusActions::onMore);
    addOperation("onModel", life::StatusActions::onModel);
    addOperation("onCJ", [] { windowsLayer().addCJ(); });
    addOperation("onStore", [] { life::StoreManage::instance().addStore1(); });
    addOperation("onHelp1", [] { windowsLayer().addHelpForAdvert(); });
    addOperation("onSet", [] {
        windowsLayer().addSet();
        life::MusicData::addEffectFlow(life::MusicData::unlock);
    });
    addOperation("onHome", [] { gameLayer().onBackHome(); });
    addMouseEvent();

    addEventListener(UI_STATE_CHANGE);
    addEventListener(life::GameData::RI_JI);
    // The events report changes, not the present state, so the first drawing is done by hand.
    showLife();
    showDiary();
}

void StateWin::onEvnet(std::string_view name) {
    if (name == UI_STATE_CHANGE) showLife();
    showDiary();
}

void StateWin::showLife() {
    auto& player = gameData();
    for (const int id : life::SXConfig::instance().sxID) showGauge(*this, player, id);
    // Writes the age back into the life. This must precede the lines below, which read year and
    // not the attribute, as does the slot's summary on the select screen.
    player.year = runtime::toInt(player.getSXValue(life::Attr::Age));
    getTxt("txt2").setHtmlText(TxtColor::getR(player.year) + "岁,第" + TxtColor::getR(player.month) + "个月");
    showPlayerHeader(*this);
    showAge(getMc("heroineMc"), player.year);
    framework::clipOf(getBtn("onModel"), "mc").gotoAndStop(player.gameModel);
}

void StateWin::showDiary() {
    std::string diary;
    int number = 0;
    for (const auto& entry : gameData().getRiJiArray()) {
        const std::string line = entry->getInfoString();
        // Entries without text take no number: if the second of three is empty, the other two show
        // as 1 and 2.
        if (!line.empty()) diary += "\r" + runtime::toText(++number) + TxtColor::getG(".") + line;
    }
    // Each entry brings the break before it. The card's heading covers the empty line that the first one leaves.
    auto& box = getTxt("txt1");
    box.setHtmlText(diary);
    box.scrollToEnd();
    // The clip may be absent from the art. It also shows when there are entries but none of them
    // has text.
    if (auto* blankPage = findMc("emptyMc")) blankPage->setVisible(diary.empty());
}

GamePlay::GamePlay() {
    framework::SystemManage::instance().pause = true;
    // Runs before the status screen is built, so that its first drawing already finds the fresh
    // selection.
    life::SystemData::init();
    myStateWin = addView<StateWin>();
}

}  // namespace screens
