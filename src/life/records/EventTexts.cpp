/*
 * Builds the texts of an event's dialog, its diary entry and its debug pages, and maps a shown
 * option back to its cost. getABString has to run before isSelectOK or getType5Gold, because it
 * fills titleABArray, which both use to interpret a position. The diary texts depend on the choice
 * and award text that addUserSX stores, so they are complete only after it.
 */
#include "framework/helpers/TxtColor.h"
#include "life/records/EventParameter.h"
#include "life/records/FriendParameter.h"

namespace life {

using framework::TxtColor;
using runtime::toText;

std::string EventParameter::getYesNoWinInfo1() const {
    return getType() == EventType::Child && myFriendParameter ? myFriendParameter->getName3() : getName1();
}

std::string EventParameter::getABString() {
    if (getType() != EventType::Child) {
        // Each call may change the order, so positions from an earlier text no longer apply. The
        // line below needs at least two options.
        titleABArray = getShuffledOptions(EventCol::Options);
        return "A:  " + titleABArray[0] + "\rB:  " + titleABArray[1];
    }
    // Sheet order is kept here because applyChildAwards uses the answer as an index into the
    // awards.
    titleABArray = getVariants(EventCol::Options);
    const auto option = [this](int index) { return getVariant(EventCol::Options, index); };
    const auto priced = [&](int index) { return option(index) + "费用:" + toText(getOptionCost(index)); };
    // The third option is listed without a price.
    return "A:  " + priced(0) + "\rB:  " + priced(1) + "\rC:  " + option(2);
}

// Goes from position to text to sheet index, since costs follow the sheet and not the shown order.
// If the second option is shown first, position 0 finds index 1 and gives the second cost. A
// position outside the list, or any position before getABString has run, costs 0.
Money EventParameter::getType5Gold(int position) const {
    if (position < 0 || position >= std::ssize(titleABArray)) return 0;
    const auto options = getVariants(EventCol::Options);
    const auto chosen = std::find(options.begin(), options.end(), titleABArray[position]);
    return getOptionCost(static_cast<int>(chosen - options.begin()));
}

// The index counts in sheet order and must not be negative; an option beyond the end of the cost
// list is free.
Money EventParameter::getOptionCost(int option) const {
    const DataList costs = getDataA(EventCol::Costs);
    return option < std::ssize(costs) ? costs[option].wholeValue() : 0;
}

std::string EventParameter::getRiJiString() const {
    return getYesNoWinInfo1() + getYesNoInfo() + "\r" + awardListString;
}

std::string EventParameter::getRiJiAndAwardString() const {
    return getSheetString(isRight == EventChoice::Right ? EventCol::Diary : EventCol::WrongDiary) + "\r" +
           awardListString;
}

// riJiType names the Diary column until addUserSX has recorded a wrong choice.
std::string EventParameter::getInfoString() const { return getYesNoInfo() + "\r" + getSheetString(riJiType); }

std::string EventParameter::getBInfo1() const {
    return toText(id) + " ." + getName1() + "\r主类型:" + toText(getType());
}

std::string EventParameter::getBInfo2() const {
    std::string limit = "执行条件 可执行次数:" + getSheetString(EventCol::RunLimit);
    // Age, month, chance and conditions are listed only for events of the monthly run.
    if (getSheetInt(EventCol::Trigger) != RunType::Month) return limit;
    return limit + "\r年龄:" + getSheetString(EventCol::Ages) + "  月份:" + getInfo4() +
           "  类型:" + getSheetString(EventCol::Form) + "  触发率:" + getSheetString(EventCol::Chance) + "%" +
           getTJSXString(getDataA(EventCol::Conditions), "  条件：");
}

std::string EventParameter::getBInfo3() const {
    std::string text = "奖励\r";
    if (const int role = getSheetInt(EventCol::Unlocks); role != 0) {
        text += TxtColor::getR("解锁角色:" + FriendParameter(role).getName1());
    }
    if (getType() == EventType::Monthly) text += getTJSXString(getSXIDListArray10(), TxtColor::getG("    奖励:"));
    if (getType5() == EventForm::Choice) {
        text += getTJSXString(getDataA(EventCol::WrongAwards), TxtColor::getR("     选B 奖励:"));
    }
    return text;
}

// The options are listed from a copy: listing them shuffles them, and this record's dialog may be open.
std::string EventParameter::getBInfo4() const {
    const std::string body = "描述:   " + getYesNoInfo();
    return getType5() == EventForm::Choice ? body + "\r" + EventParameter(id).getABString() : body;
}

}  // namespace life
