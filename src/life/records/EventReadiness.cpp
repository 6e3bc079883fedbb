#include <cmath>

#include "framework/helpers/ArrayTool.h"
#include "life/managers/AEventManage.h"
#include "life/records/EventParameter.h"
#include "life/state/GameData.h"

namespace life {
namespace {

using framework::ArrayTool;

/// In the chance column: the conditions count the runs of activity types.
constexpr int kTestsActivityTypes = 1;

/// A scene that can come again waits this long after its last time, unless it is a yearly custom.
constexpr int kMonthsBetweenScenes = 60;

/// A marriage is in crisis below this relationship.
constexpr int kCrisisRelation = 21;
constexpr double kDemandsPerDivorce = 1.05;

int runType() { return AEventManage::instance().runType; }

}  // namespace

bool EventParameter::isTJReady(int trigger) const {
    const bool ranThisMonth = ArrayTool::hasID(gameData().myMonthParameter.runEventListID, id);
    if (ranThisMonth && !isTypeArray({EventType::Child, EventType::Repeatable})) return false;
    return isReady(trigger) && (isSheetNull(EventCol::Conditions) || isTJSX()) && !isTooSoonAgain();
}

// The scenes of a month, of a trigger, of a friend, and the fallbacks and advances. Not the yearly events, which come
// every January; nor a child's, which each child meets once at its own age; nor proposals and marriages in crisis,
// nor an end of the life. The diary tells when a scene last came, so one that writes no diary line is not held back.
bool EventParameter::isTooSoonAgain() const {
    if (!isTypeArray({EventType::Monthly, EventType::Repeatable, EventType::Fallback, EventType::Boyfriend})) {
        return false;
    }
    if (getSheetInt(EventCol::RunLimit) == 1 || getSheetInt(EventCol::YearlyCustom) == 1 || isOverType()) return false;
    const GameData& life = gameData();
    return life.allRiJiList.hasEventSince(id, life.months - kMonthsBetweenScenes + 1);
}

bool EventParameter::isReady(int trigger) const {
    if (isUsedUp()) return false;
    // Not even on its exact date does such an event come after an activity or a message.
    if (isTypeArray({EventType::Monthly, EventType::Repeatable}) && getSheetInt(EventCol::Trigger) == RunType::Month &&
        runType() != RunType::Month) {
        return false;
    }
    if (getType() == EventType::Child && runType() != RunType::Characters) return false;
    return isTypeReady(trigger) || (getSheetInt(EventCol::Month) == EventMonth::ExactDate && isExactDate());
}

// The counter is only ever set to 1, so a higher limit never stops an event.
bool EventParameter::isUsedUp() const {
    const int limit = getSheetInt(EventCol::RunLimit);
    return limit != 0 && getEventNum() >= limit;
}

bool EventParameter::isTypeReady(int trigger) const {
    switch (getType()) {
        case EventType::Yearly: return true;
        case EventType::Monthly:
        case EventType::Repeatable: return isType3(trigger);
        case EventType::Fallback: return isMonth() && passesDraw();
        case EventType::Child: return isMonth() && passesDraw() && isChildReady();
        case EventType::Proposal: return !gameData().hasSX(Attr::Married) && isInAgeRange();
        case EventType::Divorce:
        case EventType::DivorceWithRescue: return isMarriageInCrisis();
        case EventType::Boyfriend:
            return getType5() == EventForm::Choice && isMonth() && isInAgeRange() && isRate100(getRate100());
        default: return false;
    }
}

bool EventParameter::isType3(int trigger) const {
    const int context = getSheetInt(EventCol::Trigger);
    if (isUsedUp()) return false;
    if (getSheetInt(EventCol::Month) == EventMonth::ExactDateInMonthsRun && isExactDate()) return true;
    if (context != RunType::Month && context == runType() && ArrayTool::hasID(getIds(EventCol::Month, ','), trigger)) {
        return true;
    }
    const bool comesByChance = getType5() == EventForm::Choice || getType5() == EventForm::Result;
    return comesByChance && isMonth() && isInAgeRange() && passesDraw();
}

bool EventParameter::isChildReady() const {
    return myFriendParameter && myFriendParameter->isSXAge(getRange(EventCol::Ages)) && (!isAboutPlayer() || isTJSX());
}

bool EventParameter::isMarriageInCrisis() const {
    return myFriendParameter && myFriendParameter->isMary() && myFriendParameter->getSX().value1 < kCrisisRelation;
}

bool EventParameter::isTJSX() const {
    const DataList conditions = getType() == EventType::Proposal ? getMaryTJ() : getDataA(EventCol::Conditions);
    if (getSheetInt(EventCol::Chance) == kTestsActivityTypes) return gameData().isBuyItemTypeList(conditions);
    if (getType() != EventType::Child) return isSXListArrayF(conditions);
    return myFriendParameter && myFriendParameter->isSXListArray(conditions, false, false);
}

DataList EventParameter::getMaryTJ() const {
    DataList conditions = getDataA(EventCol::Conditions);
    const double divorces = gameData().getSXValue(Attr::Divorces);
    if (divorces == 0) return conditions;
    for (DataA& item : conditions) {
        if (item.id == Attr::Salary || item.id == Attr::TotalAssets || item.id == Attr::Popularity) {
            item.value = item.wholeValue() * std::pow(kDemandsPerDivorce, divorces);
        }
    }
    return conditions;
}

bool EventParameter::isMonth() const { return gameData().month == getSheetInt(EventCol::Month); }

int EventParameter::getRate100() const {
    const double men = gameData().getSXValue(Attr::Men);
    if (men >= 3) return 100;
    if (men == 2) return 90;
    return men == 1 ? 80 : getSheetInt(EventCol::Chance);
}

int EventParameter::getEventNum() const { return countOf(gameData().eventListOK1, id); }

}  // namespace life
