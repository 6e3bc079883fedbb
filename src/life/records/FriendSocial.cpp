/*
 * Handles what passes between the player and a member: relationship, dates, chats and gifts. For
 * friends and parents the relationship is an attribute of the player, reached through getSX(), and
 * the other methods read it with getGXValue1(). Dates, chats and gift chances each have a counter
 * on the member that onNextMonth() clears. Gifts collect in `giftList`, one entry for each gift
 * id, and the latest is also left in the system data.
 */
#include <array>

#include "framework/calendar/TimeFlow.h"
#include "framework/helpers/ArrayTool.h"
#include "life/config/LC.h"
#include "life/records/ChatParameter.h"
#include "life/records/FriendParameter.h"
#include "life/records/GiftParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"
#include "runtime/core/Random.h"

namespace life {
namespace {

/// The relationship that a date brings, by its button.
constexpr std::array kDateGains{1, 2, 4, 3, 6, 5, 9, 10};
constexpr int kDefaultBusySkin = 4;

// A relationship must be above these before gifts come.
constexpr int kMansGiftRelation = 50;
constexpr int kGirlfriendsGiftRelation = 70;
/// The month's chance of a gift is itself drawn, in percent below this.
constexpr int kGiftChanceBound = 20;
/// A relationship above the first earns the dearest gift, and so on down.
constexpr std::array kGiftTiers{90, 80, 70, 60};
constexpr int kFestivalRelationBound = 90;

// Counts the tiers that the relationship does not exceed, which is the index into gifts sorted
// dearest first: 95 gives 0, 85 gives 1, and 60 or less gives 4.
std::size_t giftTier(int relation) {
    return std::count_if(kGiftTiers.begin(), kGiftTiers.end(), [&](int tier) { return relation <= tier; });
}

}  // namespace

SXParameter& FriendParameter::getSX() const { return gameData().getSXParameter(getType8()); }

int FriendParameter::getGXValue1(int attribute) const {
    return runtime::toInt(isFriend() || isFatherMother() ? getSX().value1 : getSXValue(attribute));
}

void FriendParameter::addGXValue1(int amount) {
    if (isFriend() || isFatherMother()) getSX().addValue(amount);
    // Tested after the raise, so the one that reaches the cap counts too. getOverAge() turns the
    // count into years of life.
    if (isFriend() && getSX().isMax()) ++gx100;
    addSX(Attr::OwnRelation, amount);
}

void FriendParameter::addAllNumSX(int index, int amount) {
    // The list grows on demand with zeros: index 2 on an empty list makes three entries. The index
    // must not be negative.
    if (index >= std::ssize(allNumSX)) allNumSX.resize(index + 1);
    allNumSX[index] += amount;
}

void FriendParameter::addYH(int stamina) {
    ++appointment;
    if (isMary()) yh12 += stamina;
}

void FriendParameter::addClickInfo() const {
    const int skin = getSheetInt(RoleCol::BusySkin);
    // A skin of 0 in the sheet means that the role has none of its own.
    windows().addClickInfoSetUI(isChild() ? LC::dayNoTime2 : LC::dayNoTime1, skin != 0 ? skin : kDefaultBusySkin);
}

DataList FriendParameter::getAward1(int extra) const {
    // Button index 4 brings 6, and with an `extra` of 2 the award is 8. An index outside the table
    // brings just the extra.
    const int gain = yhID >= 0 && yhID < std::ssize(kDateGains) ? kDateGains[yhID] : 0;
    return {DataA::getID_Value(getType8(), gain + extra)};
}

std::string FriendParameter::getChatString() {
    const int hour = framework::TimeFlow::getHours() + 1;
    for (const int row : getChatArray()) {
        const ChatParameter chat(row);
        // The first row that fits the hour decides. The month's first chat uses getInfo4() and
        // later ones getInfo5(); when no row fits, nothing is counted.
        if (chat.isTime(hour)) return roleCahtNum++ > 0 ? chat.getInfo5() : chat.getInfo4();
    }
    return "";
}

bool FriendParameter::isGiftGXReady() const {
    if (isBoy()) return getGXValue1() > kMansGiftRelation;
    return isGirlFriend() && getGXValue1() > kGirlfriendsGiftRelation;
}

bool FriendParameter::addGift() {
    // Sons can pass isGiftGXReady(), so friends are asked for separately. Leaving here does not
    // use up the month's chance.
    if (!isGiftGXReady() || !isFriend()) return false;
    if (comGift == 0 && !getGiftArray().empty()) {
        const int chance = runtime::randomBelow(kGiftChanceBound);
        if (runtime::randomBelow(100) < chance) {
            addGiftAward();
            return true;
        }
    }
    ++comGift;
    return false;
}

// A list too short for the tier gives its cheapest gift, and an empty one none.
void FriendParameter::addGiftAward(int mode) {
    IdList gifts = getGiftArray();
    framework::ArrayTool::sortOnMax(gifts, [](int row) { return GiftParameter(row).getPriceInt(); });
    // A wish draws 0 to 89, which is at best the second tier, so the dearest gift comes that way
    // just when it is the sole one.
    const int relation = mode == kFestivalGift ? runtime::randomBelow(kFestivalRelationBound) : getGXValue1();

    Gift gift;
    if (!gifts.empty()) {
        // The empty test above is needed: size() - 1 would wrap round on an empty list.
        gift = GiftParameter::getData(gifts[std::min(giftTier(relation), gifts.size() - 1)]);
        gift->value1 = 1;
        addGiftData(gift);
    }
    ++comGift;
    // Null when the member has no gifts. A gift that is new to the list is the same object here
    // and there, so a later addValue() on it shows in both.
    systemData().myGiftParameter = gift;
}

void FriendParameter::addGiftData(Gift gift) {
    if (const Gift* held = framework::ArrayTool::getObj(giftList, gift->id)) {
        (*held)->addValue(gift->value1);
    } else {
        giftList.push_back(std::move(gift));
    }
}

std::vector<FriendParameter::Gift> FriendParameter::getAllGiftList() const {
    for (const Gift& gift : giftList) {
        // The list is copied but its gifts are shared, so the stamp lands on the stored gifts as
        // well.
        gift->roleID = id;
        gift->roleKeyID = keyID;
    }
    return giftList;
}

std::string FriendParameter::getGiftKey1(int activity) const {
    return runtime::toText(id) + "_" + runtime::toText(activity);
}

}  // namespace life
