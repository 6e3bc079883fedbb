/*
 * Lists the current character's gifts, one GiftItem for each entry of giftList at the moment the
 * window opens. Each row's constructor wires the sell button, and onInit() writes the texts and
 * the icon from the record.
 */
#include "screens/people/GiftWin.h"

#include "life/actions/GiftActions.h"
#include "life/records/FriendParameter.h"
#include "life/records/GiftParameter.h"
#include "life/state/SystemData.h"

namespace screens {
namespace {

/// The frames of the sell button: a man minds when his gift is sold.
constexpr int kHurtsFrame = 1;
constexpr int kHarmlessFrame = 3;

}  // namespace

GiftWin::GiftWin() : ListCore2("GiftWinUI") {
    const auto& gifts = systemData().myFriendParameter->giftList;
    addListDataList({gifts.begin(), gifts.end()}, rowClass<GiftItem>);
}

GiftItem::GiftItem() : ItemCore("GiftItemUI") {
    auto& sell = getMc("onSell");
    sell.setHandCursor(true);
    addSpriteButtonClick(sell,
                         [this](std::string_view) { life::GiftActions::offerToSell(record<life::GiftParameter>()); });
    // Depends on the character and not on the gift, so all rows of one window share a frame.
    const bool hurts = systemData().myFriendParameter->isBoyFriend();
    framework::clipOf(sell, "mc").gotoAndStop(hurts ? kHurtsFrame : kHarmlessFrame);
    addEventListener(UI_STATE_CHANGE);
}

void GiftItem::onInit() {
    const auto gift = record<life::GiftParameter>();
    getTxt("txt").setHtmlText(gift->getInfo());
    getMc("iconMc").gotoAndStop(gift->id);
    getMcTxt("onSell").setText(gift->getSellTitleString());
}

}  // namespace screens
