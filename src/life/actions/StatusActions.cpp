/*
 * Turns the buttons of the status screen into menus, the next month and the change of mode. A menu
 * is put into systemData() as a title and rows before the window that shows it opens. For the next
 * month, onNextOK is either handed to a reminder as its continuation or called directly.
 */
#include "life/actions/StatusActions.h"

#include "framework/helpers/ArrayTool.h"
#include "life/config/LC.h"
#include "life/config/SXConfig.h"
#include "life/managers/AEventManage.h"
#include "life/managers/MusicData.h"
#include "life/managers/RoleManage.h"
#include "life/managers/UIManage.h"
#include "life/records/Attr.h"
#include "life/records/MenuParameter.h"
#include "life/records/Rows.h"
#include "life/records/SXParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"

namespace life::StatusActions {
namespace {

constexpr int kStaminaWorthAReminder = 10;
constexpr int kModeSwitchSkin = 12;
constexpr double kPrestigeLostOnLeaving = 0.3;

void listMenus(const char* title, const MenuList& menus) {
    systemData().selectRows(title, menus);
    // Cleared so that no friend of an earlier visit stays current under a plain menu; GiftActions
    // tests this pointer before it warns about a sale.
    systemData().myFriendParameter = nullptr;
    windows().addWin1();
}

void openMenu(const char* title, const MenuList& menus) {
    listMenus(title, menus);
    MusicData::addEffectFlow(MusicData::open);
}

void enterHighSociety() {
    // The assets are checked after the yes, so the question also comes to a player who has too
    // little, and the mode then stays as it was.
    if (gameData().isSXList(Attr::TotalAssets, kAssetsForHighSociety, false))
        gameData().gameModel = GameMode::HighSociety;
    broadcastStateChange();
}

void leaveHighSociety() {
    GameData& life = gameData();
    life.gameModel = GameMode::Ordinary;
    // The loss is taken from the prestige at this moment and made a whole number: 1000 loses 300
    // and leaves 700.
    life.addSX(Attr::Prestige, -runtime::toInt64(life.getSXValue(Attr::Prestige) * kPrestigeLostOnLeaving), true);
    broadcastStateChange();
}

}  // namespace

void onEnterPlay() {
    gameData().onDataInit();
    AEventManage::instance().addRunEventID(EventId::Entry);
}

void onGold() { openMenu("资产/理财", SXConfig::instance().getMenu1()); }

void onFriend() {
    MenuList menus = SXConfig::instance().getMenu2();
    // getMenu2() puts the children behind all other rows, so it is this sort by index1 that
    // settles the order shown.
    framework::ArrayTool::sortOnMinToMax(menus, &MenuParameter::index1);
    listMenus(kRelationshipsTitle, menus);
    roleManage().onFriendOverEvent();
    MusicData::addEffectFlow(MusicData::open);
}

void onWrok() { openMenu("工作/学习", SXConfig::instance().getMenu3()); }

void onGame() { openMenu("活动/娱乐", SXConfig::instance().getMenu4()); }

void onMore() {
    systemData().selectRows("栀屿物语", roleManage().getMoreSXList());
    windows().addAttributeWin();
}

void onNext() {
    const bool staminaLeft = gameData().getSXValue(Attr::Stamina) >= kStaminaWorthAReminder;
    // From a stamina of 10 on this reminder is tried first. One that shows takes onNextOK along
    // and ends the call, so that one press does not run two months.
    if (staminaLeft && uiManage().addReminder(Hint::StaminaLeft, LC::hitTL, onNextOK)) return;
    if (!uiManage().addHitWin1(onNextOK)) onNextOK();
}

void onNextOK() {
    GameData& life = gameData();
    if (life.isDead()) {
        windows().addClickInfo("角色已死亡！\r可进入设置，重新开始！");
        return;
    }
    // The month runs before the save, so the saved life is already in the new month.
    life.addMonth();
    life.saveData();
}

void onModel() {
    if (gameData().gameModel == GameMode::Ordinary) {
        windows().addYesNoWinString1(LC::gameModel2, enterHighSociety, kModeSwitchSkin);
    } else {
        windows().addYesNoWinString1(LC::gameModel1, leaveHighSociety, kModeSwitchSkin);
    }
}

}  // namespace life::StatusActions
