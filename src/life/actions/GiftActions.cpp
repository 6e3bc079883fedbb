/*
 * Takes a received gift through its questions to a sale or to the charity. The gift is not touched
 * before the final yes, because each step hands the next one on as a callback. The callbacks share
 * ownership of the gift, so it lives for as long as a question is open.
 */
#include "life/actions/GiftActions.h"

#include "life/config/LC.h"
#include "life/managers/UIManage.h"
#include "life/records/Attr.h"
#include "life/records/GiftParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"

namespace life::GiftActions {
namespace {

constexpr int kCharityPrestige = 1000;

void confirmSale(const std::shared_ptr<GiftParameter>& gift) {
    if (gift->value1 <= 0) return windows().addInfo("没有啦！");
    windows().addYesNoWinString(gift->getSellTitleString(), gift->getSellString(), [gift] {
        gift->onGetAward();
        broadcastStateChange();
    });
}

void giveToCharity(GiftParameter& gift) {
    gift.addValue(-1);
    // A gift without a giver still brings the prestige; just the giver's own change is left out.
    if (const auto giver = gift.getFriendParameter()) giver->addAllNumSX(FriendParameter::kCharitySales);
    gameData().addSX(Attr::Prestige, kCharityPrestige, true);
    broadcastStateChange();
}

}  // namespace

void offerToSell(const std::shared_ptr<GiftParameter>& gift) {
    const Action confirm = [gift] { confirmSale(gift); };
    const auto& giver = systemData().myFriendParameter;
    // When addReminder() returns true, confirm is left to the reminder. Returning here keeps the
    // sale from being asked about twice.
    if (giver && giver->isBoy() && uiManage().addReminder(Hint::SellingGift, LC::hitGift, confirm)) return;
    confirm();
}

void offerToCharity(const std::shared_ptr<GiftParameter>& gift) {
    if (gift->value1 <= 0) return windows().addInfo(LC::noProp);
    windows().addYesNoWinString(gift->getInfo4(), "名姝义卖不能帮你赚到钱，但可以提高你的声望。+1000声望",
                                [gift] { giveToCharity(*gift); });
}

}  // namespace life::GiftActions
