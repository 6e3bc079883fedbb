// From a tapped row to the answer of its dialog. WrokManageRules.cpp holds the checks and the counting.

#include "life/managers/WrokManage.h"

#include <algorithm>
#include <utility>

#include "life/config/LC.h"
#include "life/managers/AdAwardManage.h"
#include "life/managers/FDManage.h"
#include "life/managers/MessageManage.h"
#include "life/records/GiftParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/Rows.h"
#include "life/records/TZData.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

// Always sets the character, even to none, so the activity never keeps one from an earlier use.
WrokManage::Activity activityFor(int id, std::shared_ptr<FriendParameter> character) {
    auto activity = WrokParameter::getData(id);
    activity->myFriend = std::move(character);
    return activity;
}

/// A home's message has three variants: what the landlord says first, after OK, and after NO.
void addLandlord(YesNoData& model) {
    // Without a message the model keeps its own text and replies.
    if (!MessageManage::instance().getMessage2()) return;
    auto lines = systemData().myMessageParameter->getArrayInfoID();
    // Missing variants become empty strings, and showReply() shows nothing for those.
    lines.resize(3);
    model.txt2 = lines[0] + "\r" + model.txt2;
    model.okTxt1 = lines[1];
    model.noTxt1 = lines[2];
}

void showReply(std::string text) {
    if (!text.empty()) windows().addClickInfoWin1({.txt2 = std::move(text)});
}

}  // namespace

// `lockRow` is kept until a sale goes through; onSellHomeOK() calls it then.
void WrokManage::onRowTapped(const std::shared_ptr<ParameterSheet>& record, Action lockRow) {
    systemData().myWrokParameterIng = nullptr;
    lockRow_ = std::move(lockRow);
    addRunWin(record);
}

// A record that is neither an activity nor a menu does nothing beyond getting a fresh dialog
// model.
void WrokManage::addRunWin(const std::shared_ptr<ParameterSheet>& record) {
    systemData().addYesNoData();
    if (auto activity = std::dynamic_pointer_cast<WrokParameter>(record)) return addRunWrokParameter(activity);
    if (const auto menu = std::dynamic_pointer_cast<MenuParameter>(record)) openMenu(menu);
}

// The menu and its character are made current before the readiness check, so they change even when
// the menu then refuses to open. Menus of the Activities kind need a character, as it is read
// without a check.
void WrokManage::openMenu(const std::shared_ptr<MenuParameter>& menu) {
    SystemData& selection = systemData();
    myMenu = selection.myMenuParameter = menu;
    const auto character = selection.myFriendParameter = menu->getFriendParameter();
    if (!menu->isReady()) return;

    const GameData& life = gameData();
    switch (menu->getType()) {
        case MenuType::OwnedItems:
            selection.selectRows(menu->getName1(), life.userWrokList);
            return windows().addWin1();
        case MenuType::Friend: return windows().addBoyWin();
        case MenuType::Child: return windows().addChildWin();
        case MenuType::Activities:
            if (!character->isDead()) return addWin1();
            windows().addClickInfo(character->getName1() + LC::roloOver1);
            return;
        case MenuType::Gifts:
            selection.selectRows(menu->getName1(), FDManage::instance().getAllGiftList());
            return windows().addGiftStoreItem();
        default:
            // While a lease runs, the rental menu offers to end it and does not list homes.
            if (menu->id != MenuId::Rental || life.zuHomeListID.empty()) return addWin1();
            const Activity home = WrokParameter::getData(life.zuHomeListID.front());
            offerEndOfLease(home, home->getName1());
    }
}

// Reads `myMenu`, so openMenu() must have set it.
void WrokManage::addWin1() {
    systemData().selectRows(myMenu->getName1(), myMenu->getMenuList());
    windows().addWin1();
}

void WrokManage::addRunID(int id, std::shared_ptr<FriendParameter> character) {
    addRunWrokParameter(activityFor(id, std::move(character)));
}

// Runs only the first activity whose conditions hold and ignores the rest, so the order of `ids`
// is their priority. If none qualifies, nothing happens.
void WrokManage::addRunTJ(const std::vector<int>& ids, const std::shared_ptr<FriendParameter>& character) {
    for (const int id : ids) {
        const Activity activity = activityFor(id, character);
        if (activity->isSXTJ(false, false)) return addRunWrokParameter(activity);
    }
}

// The three pointers are set together so that this class and the windows, which read the
// selection, mean the same activity.
void WrokManage::makeCurrent(const Activity& activity) {
    myWrokParameter = systemData().myWrokParameter = systemData().myWrokParameterIng = activity;
}

// Takes its own copy of the pointer, since the members it could otherwise refer to are overwritten
// at once. The fresh model is filled in before the branches, because offerSale(), offerPurchase()
// and confirm() all pick it up from systemData(). The first case that applies decides, so the
// order of the tests is part of the rules.
void WrokManage::addRunWrokParameter(Activity activity) {
    SystemData& selection = systemData();
    makeCurrent(activity);
    const auto model = selection.addYesNoData();
    model->txt1 = activity->getBuyName();
    model->txt2 = activity->getMessageInfo();
    model->tl = activity->getUseTL();
    model->txt3 = "体力-" + runtime::toText(model->tl);

    if (activity->isType(ActivityType::SubMenu)) {
        selection.selectRows(activity->getName1(), activity->getMenuList());
        return windows().addWin1();
    }
    if (activity->isType(ActivityType::Gift) && activity->isFlagged()) return giveForAdvert();
    // Skips the confirmation; onOK2() still makes its own readiness check.
    if (activity->isType(ActivityType::GameOfChance)) return onOK2();
    if (activity->isBuyHomeType()) {
        // The home she already rents leads to ending its lease. Any other home is refused while a
        // lease runs, which keeps the lease list to one entry.
        if (gameData().getItemData(activity->id)) return offerEndOfLease(activity, model->txt1);
        if (!gameData().zuHomeListID.empty()) return windows().addInfo("能只租一套房子");
    }
    // Tested before isReady(), so the conditions for taking up an activity cannot stop her from
    // selling what she owns.
    if (activity->isBag == 1) return offerSale();
    if (!isReady()) return;
    if (activity->offersLoan()) return offerPurchase();
    confirm();
}

// The player may go on while the video loads. The gift still goes to whom it was meant for, and the menu that she has
// reached by then stays the current one.
void WrokManage::giveForAdvert() {
    // The gift, menu and receiver are captured now, by shared pointer, and put back in place when
    // the advert ends. The broadcast inside onOK1() therefore still sees the receiver as selected;
    // only afterwards do the later menu and character return. The current activity is not restored
    // and stays the gift.
    AdAwardManage::instance().addGiftADPlay(
        [this, gift = myWrokParameter, menu = systemData().myMenuParameter, receiver = systemData().myFriendParameter] {
            SystemData& selection = systemData();
            const auto menuReached = std::exchange(selection.myMenuParameter, menu);
            const auto characterReached = std::exchange(selection.myFriendParameter, receiver);
            makeCurrent(gift);
            onOK1();
            selection.myMenuParameter = menuReached;
            selection.myFriendParameter = characterReached;
        });
}

// The action holds the home itself and does not use the current activity, since openMenu() comes
// here without making the home current.
void WrokManage::offerEndOfLease(const Activity& home, const std::string& title) {
    windows().addYesNoWinString(title, home->getMessage6(), [this, home] { onSellOK(*home); });
}

// Replaces the purchase texts that addRunWrokParameter() put in the model; the message depends on
// whether a loan is still open.
void WrokManage::offerSale() {
    const auto model = systemData().myYesNoData;
    const WrokParameter& item = *myWrokParameter;
    model->txt1 = item.getName1();
    model->txt2 = item.isOnLoan() ? item.getMessage5() : item.getMessage4();
    model->addSell();
    windows().addYesNoWin(model, [this] { onSellHomeOK(); });
}

// Declining has a handler of its own here, while a declined sale has none.
void WrokManage::offerPurchase() {
    const auto model = systemData().myYesNoData;
    model->txt2 = myWrokParameter->getMessage2();
    model->addBuy();
    windows().addYesNoWin(
        model, [this] { onBuyHomeOK(); }, 1, [this] { onBuyHomeNO(); });
}

void WrokManage::confirm() {
    const auto model = systemData().myYesNoData;
    if (myWrokParameter->isBuyHomeType()) addLandlord(*model);
    model->init();
    // Confirmations can pile up, as two funerals in one month do. Each answer is about its own activity.
    const auto answer = [this, activity = myWrokParameter, model](void (WrokManage::*step)()) {
        return [this, activity, weakModel = std::weak_ptr(model), step] {
            if (myWrokParameter != activity) {
                makeCurrent(activity);
                if (const auto own = weakModel.lock()) systemData().myYesNoData = own;
            }
            (this->*step)();
        };
    };
    windows().addYesNoDataWin(model, answer(&WrokManage::onOK2), 1, answer(&WrokManage::onNO2));
}

// An investment that is already running is paid out, without the readiness check that starting an
// activity needs. The broadcast goes out even when that check refuses.
void WrokManage::onOK2() {
    const Activity activity = myWrokParameter;
    if (activity->isType(ActivityType::Investment) && activity->getTZData().isTZ()) {
        activity->getTZData().onGetAward();
    } else if (isWrokReady()) {
        onOKFinsh2();
    }
    broadcastStateChange();
}

// `activity` is kept locally because addUserSX() can start something else and change the member.
void WrokManage::onOKFinsh2() {
    const Activity activity = myWrokParameter;
    if (activity->isBuyInfo()) windows().addClickTitleInfo(activity->getName1(), activity->getInfo13());
    activity->addUserSX();

    // A follow-on activity or a question may have replaced both the model and the current activity by now.
    showReply(systemData().myYesNoData->okTxt1);
    if (!myWrokParameter->isBuyHomeType()) return;
    // The list is held weakly, so one that has already closed is simply left alone.
    if (const auto list = systemData().myWin1.lock()) list->onExit();
}

void WrokManage::onNO2() {
    showReply(systemData().myYesNoData->noTxt1);
    broadcastStateChange();
}

// The short form of onOK2(), with no reply, no investment payout and no closing of the list.
void WrokManage::onOK1() {
    const Activity activity = myWrokParameter;
    if (isWrokReady()) activity->addUserSX();
    broadcastStateChange();
}

// The record reads from the answer whether it is paid in full or with a loan.
void WrokManage::onBuyHomeOK() { onOK1(); }

void WrokManage::onBuyHomeNO() {
    windows().addClickInfo("中介小哥白了你一眼。");
    broadcastStateChange();
}

// Three ways out: a loan is paid off and leaves the list, the second button pays off the loan on
// an item that she keeps, and otherwise the item is sold. If isGold() rejects the amount to pay
// back, the method ends with nothing changed and no broadcast.
void WrokManage::onSellHomeOK() {
    GameData& life = gameData();
    const Activity item = myWrokParameter;
    if (item->isType(ActivityType::Loan)) {
        if (!life.isGold(item->getBackPrice())) return;
        life.removeUserWrokList(*item);
    } else if (item->offersLoan() && YesNoDialog::okID() == Answer::SecondOk) {
        if (!life.isGold(item->getBackPrice())) return;
        item->state = OwnedState::Paid;
        return broadcastStateChange();
    } else {
        item->addSell();
    }
    // Reached only when the item has left her belongings; paying off its loan returns earlier, so
    // that row stays usable.
    if (lockRow_) lockRow_();
    broadcastStateChange();
    // The diary tells the month's sales of her homes once, so that a home gone has its cause; and again whenever a sale
    // leaves her with nowhere of her own, since she may have bought another home since the first.
    const bool homeLeft = std::ranges::any_of(life.userWrokList, [](const auto& owned) { return owned->isHome(); });
    // With three homes sold in one month, the first sale is told, the second is not as one home is
    // left, and the third is told again because none remains. Loans are excluded first.
    if (!item->isType(ActivityType::Loan) && item->isHome() &&
        (!homeLeft || !life.allRiJiList.hasMessageSince(MessageId::HomeSold, life.months)))
        MessageManage::instance().addMessageID(MessageId::HomeSold);
}

// The refund is read before the lease ends and is both shown and paid from that one value, so the
// two cannot differ.
void WrokManage::onSellOK(const WrokParameter& home) {
    const Money refund = home.getPrice5();
    windows().addClickTitleInfo("退租", "获得:" + runtime::toText(refund));
    gameData().addGold(refund);
    gameData().endLease(home.id);
    broadcastStateChange();
    // A second lease ended in the same month pays its refund but adds no second message.
    if (!gameData().allRiJiList.hasMessageSince(MessageId::LeaseEnded, gameData().months))
        MessageManage::instance().addMessageID(MessageId::LeaseEnded);
}

}  // namespace life
