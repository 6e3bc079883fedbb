/*
 * Keeps the counts of an activity log and answers questions about them. addWrok() raises the
 * counts by activity, type and icon together, and the queries read them through countOf(), so that
 * asking about something never done adds no entry.
 */
#include "life/records/MonthParameter.h"

#include "framework/data/FieldTable.h"
#include "framework/helpers/ArrayTool.h"
#include "life/managers/RoleManage.h"
#include "life/managers/WinManage.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"

namespace life {

void MonthParameter::savedFields(framework::FieldTable& field) {
    GameDataCore::savedFields(field);
    field("yhListID", yhListID);
    field("yhListTypeID", yhListTypeID);
    field("roleCahtID", roleCahtID);
    field("wrokIDList", wrokIDList);
    field("wrokTypeList", wrokTypeList);
    field("runEventListID", runEventListID);
    field("giftList", giftList);
}

void MonthParameter::addWrok(const WrokParameter& activity, int runs) {
    // A missing key starts at 0, so the first run creates the entry.
    wrokIDList[activity.id] += runs;
    wrokTypeList[activity.getType()] += runs;
    yhListTypeID[activity.getIconID()] += runs;
}

bool MonthParameter::isWrokID(int activity, int need, bool show) const {
    const int runs = countOf(wrokIDList, activity);
    // The entry itself is required as well: with a need of 0, an activity that has never been
    // counted would otherwise pass.
    if (wrokIDList.contains(activity) && runs >= need) return true;
    if (show) {
        WinManage::instance().addErrorWin(WrokParameter(activity).getName1() + "不足！当前:" + runtime::toText(runs));
    }
    return false;
}

bool MonthParameter::isRenQi() const {
    return countOf(wrokIDList, ActivityId::WritingJob) == 0 && countOf(wrokIDList, ActivityId::DrawingJob) == 0 &&
           countOf(wrokIDList, ActivityId::FameJob) == 0;
}

int MonthParameter::getWrokTypeList(int type) const {
    constexpr int kAdultAge = 18;
    const int years = gameData().year - kAdultAge;
    // Whole years only: 14 runs at the age of 23 give 14 / 5 = 2. At 18 the result is 0, which
    // avoids dividing by zero.
    return years == 0 ? 0 : countOf(wrokTypeList, type) / years;
}

std::vector<std::shared_ptr<FriendParameter>> MonthParameter::getYHBoyArray() const {
    std::vector<std::shared_ptr<FriendParameter>> men;
    for (const int role : framework::ArrayTool::getABCD(yhListID)) {
        // Roles for which no member is found are skipped, so the list holds no null.
        if (auto member = roleManage().getRoleID(role); member && member->isBoy()) men.push_back(std::move(member));
    }
    return men;
}

}  // namespace life
