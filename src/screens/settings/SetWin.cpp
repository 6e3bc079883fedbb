/*
 * Shows the settings and applies each change at once, with no confirming step. Volumes go to the
 * shared user data, while the theme belongs to the current life. The remaining buttons open help
 * and result windows or leave the life, and those that lead to the home or select screen clear
 * roleID first so that no slot counts as the one last played.
 */
#include "screens/settings/SetWin.h"

#include <algorithm>
#include <array>

#include "bridge/commands/AdDispatchEvent.h"
#include "bridge/links/OpenURL.h"
#include "bridge/platform/MobileInterface.h"
#include "framework/widgets/ScrollDragV1.h"
#include "life/config/InfoConfig.h"
#include "life/config/SystemConifg.h"
#include "life/managers/DataManage.h"
#include "life/managers/GameManage.h"
#include "life/managers/MusicData.h"
#include "life/state/GameData.h"
#include "life/state/UserData.h"
#include "runtime/text/TextField.h"
#include "screens/dialogs/GameOver.h"
#include "screens/dialogs/HelpWin.h"
#include "screens/scenes/GameLayer.h"
#include "screens/scenes/WindowsLayer.h"

namespace screens {
namespace {

constexpr std::array<double, 3> kMarkerX{52, 193, 327};
constexpr double kMarkerSeconds = 0.5;
/// More taps than this on the third theme copy the saves to the clipboard.
constexpr int kTapsBeforeExport = 10;

}  // namespace

SetWin::SetWin() : ViewBody("SetUI") {
    using bridge::AdDispatchEvent;
    addBackGround();
    addOperation("onSkin1", [this] { onSkin(1); });
    addOperation("onSkin2", [this] { onSkin(2); });
    addOperation("onSkin3", &SetWin::onSkin3);
    addOperation("onChat", [] { bridge::OpenURL::onJoinQQGroup(life::InfoConfig::instance().getQQQun()); });
    addOperation("onSet", [] { windowsLayer().addCJVIPWin(); });
    addOperation("onExit", [this] { close(); });
    addOperation("onInfo1", [] { windowsLayer().addHelp(HelpWin::kRulesPage); });
    // The text is fetched at the tap, not when the settings open. addOver() stretches the new
    // window over this one, which coverBeneath() counts as a pop-up.
    addOperation("onRoleInfo",
                 [] { windowsLayer().addOver<RoleInfoWin>(life::DataManage::instance().getRoleOverString()); });
    addOperation("onBackHome", &SetWin::onBackHome);
    addOperation("onSelectRole", &SetWin::onSelectRole);
    addOperation("onNewGame", &SetWin::onNewGame);
    addOperation("onExitGame", [] { AdDispatchEvent::callANE_DataManage(AdDispatchEvent::DATA_MANAGE_CMD); });
    addMouseEvent();

    addSliders();
    showTheme();
    getTxt("txt2").setText(life::SystemConifg::getInfo());
    const bool storeWantsExit = bridge::MobileInterface::instance().store == bridge::MobileInterface::XIAOMI_COM;
    // The two buttons exclude each other: this store shows the exit and hides the chat, and every
    // other store does the reverse.
    getBtn("onExitGame").setVisible(storeWantsExit);
    getBtn("onChat").setVisible(!storeWantsExit);
}

// Defined here because the header only declares ScrollDragV1, and unique_ptr needs the full type
// to delete it.
SetWin::~SetWin() = default;

void SetWin::addSliders() {
    // The names run crosswise: sodValue takes the music volume and musicValue that of the effects.
    // Both callbacks read their slider through the member, so they must not run before the
    // assignments below.
    const auto onMusic = [this] {
        userData().sodValue = myScrollDragV1->value;
        userData().newState();
    };
    const auto onEffects = [this] {
        userData().musicValue = myScrollDragV2->value;
        userData().newState();
    };
    myScrollDragV1 = framework::ScrollDragV1::getV1(getMc("sodMc"), onMusic, userData().sodValue);
    myScrollDragV2 = framework::ScrollDragV1::getV1(getMc("musicMc"), onEffects, userData().musicValue);
}

void SetWin::onSkin(int theme) {
    // Stored first, since showTheme() reads the theme back from the life and takes no argument.
    gameData().skinType = theme;
    showTheme();
    life::MusicData::addHomeBG();
}

void SetWin::onSkin3() {
    onSkin(3);
    // Counted before the comparison, so the eleventh tap is the first to copy, and each later one
    // copies again. The tap still selects the theme.
    if (++clickNum > kTapsBeforeExport) gameManage().copyObjectGameData();
}

void SetWin::showTheme() {
    // Keeps the index inside the table whatever the life holds: 0 is shown as theme 1 at x 52, and
    // 9 as theme 3 at x 327. The stored value is not changed.
    const int theme = std::clamp<int>(gameData().skinType, 1, kMarkerX.size());
    framework::TweenManage::to(getMc("selectLineMc"), kMarkerSeconds, {.x = kMarkerX[theme - 1]});
    onNewUI();
}

void SetWin::onBackHome() {
    userData().roleID = 0;
    gameLayer().onBackHome();
}

void SetWin::onSelectRole() {
    // Saved before roleID is cleared and the screen changes, while the life is still the one being
    // played.
    gameData().addSave();
    userData().roleID = 0;
    gameLayer().onSelectRole();
}

void SetWin::onNewGame() {
    gameManage().onNewGame();
    life::MusicData::addEffectFlow(life::MusicData::warn);
}

}  // namespace screens
