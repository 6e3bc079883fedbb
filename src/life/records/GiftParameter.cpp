/*
 * Works out what a gift or shop item is worth, how it reads in lists, and what happens when one is
 * used or sold. Prices, awards and texts come from the sheet row; the count and the giver's keys
 * belong to the record. Whether the item is usable decides both the effect in onGetAward() and the
 * wording in getSellString(), so the two must keep branching alike.
 */
#include "life/records/GiftParameter.h"

#include "framework/data/FieldTable.h"
#include "framework/helpers/TxtColor.h"
#include "life/managers/FDManage.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/state/UserData.h"

namespace life {
namespace {

using framework::TxtColor;

constexpr double kResaleShare = 0.8;
constexpr int kRelationLost = 5;

}  // namespace

void GiftParameter::savedFields(framework::FieldTable& field) {
    ParameterCore1::savedFields(field);
    field("roleID", roleID);
    field("roleKeyID", roleKeyID);
}

// A price of 250 sells for 250 * 0.8 = 200.
Money GiftParameter::getSellPrice() const { return runtime::toInt64(getSheetNumber(GiftCol::Price) * kResaleShare); }

int GiftParameter::getAge() const { return getSheetInt(RoleCol::AgeOffset) + gameData().year; }

// A running trial is known by the attribute that the player holds, not by a flag here, so a fresh
// record of the row gives the same answer.
bool GiftParameter::isInTrial() const { return gameData().hasSX(getSXID()); }

std::shared_ptr<FriendParameter> GiftParameter::getFriendParameter() const {
    return FDManage::instance().getFriendParameterKeyID(roleKeyID);
}

void GiftParameter::addValue(double amount) { value1 = std::max(value1 + amount, 0.0); }

void GiftParameter::onGetAward() {
    if (isUsable()) {
        gameData().addAwardArray(getAwardArr());
    } else {
        gameData().addGold(getSellPrice(), true);
    }
    // Used or sold, one is taken off the count, which stops at 0.
    addValue(-1);
    // This is the friend selected in systemData(), not the giver found through roleKeyID.
    const auto giver = systemData().myFriendParameter;
    if (giver && giver->isBoyFriend()) giver->getSX().addValue(-kRelationLost, true);
}

std::string GiftParameter::getInfo() const { return getName1() + "x" + TxtColor::getR(value1); }

std::string GiftParameter::getStoreItemInfo() const {
    const auto giver = getFriendParameter();
    return (giver ? giver->getName1() : "") + ":" + getInfo();
}

std::string GiftParameter::getInfo3() const {
    const std::string& description = getSheetString(GiftCol::Description);
    switch (getType()) {
        case GiftKind::Trial:
            return description + "\r" + getTJSXString(getPriceArr(), "消耗") +
                   "当前拥有VIP券:" + runtime::toText(userData().cash) +
                   TxtColor::getR("\r仅对当前人物有效，使用后请谨慎重启。");
        case GiftKind::Pack: return description + "\r购买获得\r" + WrokParameter::getSXListString(getAwardArr());
        default: return description;
    }
}

std::string GiftParameter::getInfo4() const {
    return isInTrial() ? TxtColor::getH("●" + getName1()) + TxtColor::getG("(体验中)") : getName1();
}

std::string GiftParameter::getSellString() const {
    if (isUsable()) return getName1() + WrokParameter::getSXListString(getAwardArr());
    return getName1() + "价值:" + runtime::toText(getSellPrice());
}

}  // namespace life
