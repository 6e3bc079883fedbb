/*
 * Reads an activity's row and turns it into the values that the rest of the class works with:
 * costs, awards, salary, and the ids of what follows. Some readings depend on the life in
 * gameData, such as awards scaled by an attribute, and others on what an earlier run or a parent
 * menu left in this object.
 */
#include "life/records/WrokParameter.h"

#include "framework/data/FieldTable.h"
#include "life/managers/DataManage.h"
#include "life/records/GZParameter.h"
#include "life/records/TZData.h"
#include "life/state/GameData.h"

namespace life {

// The table covers each data member that the class itself declares, so a new member needs its line
// here too.
void WrokParameter::savedFields(framework::FieldTable& field) {
    ValueRecord::savedFields(field);
    field("num1", num1);
    field("num2", num2);
    field("state2", state2);
    field("goldAward", goldAward);
    field("loan_year", loan_year);
    field("loan_month", loan_month);
    field("loan_num", loan_num);
    field("setType9", setType9);
    field("buyPirce", buyPirce);
    field("buyPirceYearly", buyPirceYearly);
    field("buyMonthRepayment", buyMonthRepayment);
    field("buyYear", buyYear);
    field("ok", ok);
    field("isClick", isClick);
    field.saveOnly("myFriend", myFriend);
    field("awardArray", awardArray);
    field("setMessageArrayID", setMessageArrayID);
}

bool WrokParameter::isChatType() const { return getSheetLength(ActivityCol::FollowUp) > 1; }

bool WrokParameter::isBuyInfo() const { return getSheetLength(ActivityCol::StartText) > 2; }

bool WrokParameter::isAdd() const { return id != ActivityId::Gathering || gameData().gameModel != GameMode::Ordinary; }

double WrokParameter::getRate100() const { return gameData().getSXValue(getType9()) / 100; }

bool WrokParameter::isBuildSXMax() const { return gameData().getSXParameter(getType9()).isMax(); }

// Only activities priced like a date go through DataManage's adjustment; the others cost what the
// row says.
DataList WrokParameter::getUseList2() const {
    return isUseGoldType() ? DataManage::instance().getUseList2(getUseList()) : getUseList();
}

bool WrokParameter::isUseGoldType() const {
    return isType(ActivityType::Date) || (isType(ActivityType::Single) && isFlagged());
}

// "10-s-36-2" is twice the player's attribute 36, in money.
DataList WrokParameter::getSXIDListArray() const {
    DataList awards = getSXID2();
    for (DataA& item : awards) {
        // An item without the "s" mark keeps its written value. In the example, attribute 36 at 50
        // makes the money award 100. The list is a copy, so the row keeps its formula.
        if (item.arr.size() < 2 || item.arr[1] != "s") continue;
        const int source = runtime::toInt(runtime::toNumber(item.type));
        item.value = runtime::toInt64(gameData().getSXValue(source) * item.rate);
    }
    return awards;
}

// A list with no money item counts as 0, so a free activity needs no special case.
Money WrokParameter::getGoldValue(const DataList& list) {
    const auto money = std::find_if(list.begin(), list.end(), [](const DataA& item) { return item.id == Attr::Money; });
    return money == list.end() ? 0 : money->wholeValue();
}

FriendParameter& WrokParameter::getRole() const { return myFriend ? *myFriend : gameData(); }

GZParameter WrokParameter::getGZ() const { return GZParameter(getSheetInt(ActivityCol::SalaryScale), id); }

DataA WrokParameter::getSX_CN_TO_ID() const { return getGZ().getGZValue(); }

// Built anew on each call, and its constructor looks up the running investment at that moment. One
// obtained earlier does not notice a later start by itself.
TZData WrokParameter::getTZData() const { return TZData(*this); }

// Ids left by the last run win until runInit clears them; otherwise an old result would hide the
// row's own list.
IdList WrokParameter::getMenuListID() const {
    if (!setMessageArrayID.empty()) return setMessageArrayID;
    return setType9.empty() ? getMenuListID2() : parseIds(setType9, '-');
}

std::vector<std::shared_ptr<WrokParameter>> WrokParameter::getMenuList() const {
    std::vector<std::shared_ptr<WrokParameter>> activities;
    for (const int row : getMenuListID()) {
        auto activity = getData(row);
        // A Factor text on the sub-menu replaces the follow-up list of every activity in it,
        // because getMenuListID prefers setType9 to the row. The objects are new on each call, so
        // changes made to them do not reach the next list.
        if (isSheet(ActivityCol::Factor)) activity->setType9 = getSheetString(ActivityCol::Factor);
        activities.push_back(std::move(activity));
    }
    // The stable form keeps the row's order within both groups.
    std::stable_partition(activities.begin(), activities.end(), [](const auto& item) { return !item->isNumOver(); });
    return activities;
}

}  // namespace life
