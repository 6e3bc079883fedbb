/*
 * Builds the texts that windows and debug panels show about a member. The short marks are made
 * first and put together into longer lines: getInfo4() gives the death mark, getName3() adds it to
 * a child's label, and getName4() adds job and marriage to that. Proposal conditions go through
 * proposalLines(), which is told whose attributes to test. The dumps read the attribute table and
 * the saved form of the member.
 */
#include "framework/helpers/TxtColor.h"
#include "life/config/LC.h"
#include "life/records/EventParameter.h"
#include "life/records/FriendParameter.h"
#include "life/records/JobParameter.h"
#include "life/state/GameData.h"

namespace life {
namespace {

using framework::TxtColor;
using runtime::toText;

constexpr const char* kUnknown = "未知";

// `person` is the one whose attributes the conditions are tested against. A row of another event
// type gives no text, which covers roles whose sheet names no proposal.
std::string proposalLines(const EventParameter& proposal, const DataList& conditions, FriendParameter& person) {
    if (proposal.getType() != EventType::Proposal) return "";
    return ParameterSheet::getTJSXString(conditions, TxtColor::getG("    ->"), person);
}

std::string dumpHeading(const char* title) {
    return std::string("\r--------------------------------------------") + title;
}

}  // namespace

std::string FriendParameter::getAgeString() const {
    return isOver() ? toText(roleOverAge) : toText(getSXValue(Attr::Age));
}

std::string FriendParameter::getFatherName() const {
    const auto father = getFather();
    // The father is looked up by key each time, and a child whose father is not found gets the
    // unknown text.
    return father ? father->getName1() : kUnknown;
}

std::string FriendParameter::getJobString() const {
    const int job = runtime::toInt(getSXValue(Attr::Job));
    // A job attribute of 0 means that no job has been set.
    return job != 0 ? JobParameter(job).getName1() : kUnknown;
}

std::string FriendParameter::getName3() const {
    const std::string child = getSXValue(Attr::Sex) == ChildSex::Daughter ? "女儿" : "儿子";
    // A living girl of 5 reads "女儿(5岁)", with nothing after it.
    return child + "(" + getAgeString() + "岁)" + getInfo4();
}

std::string FriendParameter::getName4() const { return getName3() + ",职业 " + getJobString() + "," + getMaryString(); }

std::string FriendParameter::getOverString() const { return getName1() + LC::roloOver1; }

std::string FriendParameter::getInfo1() const {
    const std::string heading = getName1() + "\r" + getStarSign();
    // The dead return here, with the age kept by addOver(), before any wages are worked out.
    if (isDead()) return heading + "\r死于" + toText(roleOverAge);
    // The pension label starts at the same age at which getMaryWagesInt() cuts the support, so
    // label and amount change together.
    const std::string income = getAge() >= kPensionAge ? "养老金:" + toText(getMaryWagesInt()) : toText(getWagesInt());
    return heading + "\r" + toText(getAge()) + "\r" + getJobParameter().getName1() + "\r" + income;
}

std::string FriendParameter::getInfo2() const {
    // The name belongs to the second text alone, because + binds tighter than the choice. The
    // brackets make a string of the line break and the name first.
    return isChild() ? LC::unlockRole2 : LC::unlockRole + ("\r" + getName1());
}

std::string FriendParameter::getInfo4() const { return isDead() ? TxtColor::getHS(LC::isOver) : ""; }

std::string FriendParameter::getInfo6() const {
    // Goes by `mary` and not by isMary(), since the attribute cannot tell a divorce from a death.
    switch (mary) {
        case Marriage::Married: return TxtColor::getR("(老公)") + getInfo4();
        case Marriage::Divorced: return TxtColor::getR("(前夫)") + getInfo4();
        case Marriage::Widowed: return TxtColor::getR("(先夫)") + getInfo4();
        default: return getInfo4();
    }
}

// A child's own wedding waits on the child.
std::string FriendParameter::getMaryRoleInfo() {
    const EventParameter proposal(getSheetInt(RoleCol::Proposal));
    return proposalLines(proposal, proposal.getDataA(EventCol::Conditions), *this);
}

// A suitor's proposal waits on her.
ProposalInfo FriendParameter::getMaryRoleInfoObject() const {
    const EventParameter proposal(getSheetInt(RoleCol::Proposal));
    // The player can stand in for a person here because the life record is built on
    // FriendParameter.
    return {proposalLines(proposal, proposal.getMaryTJ(), gameData()), proposal.getSheetString(EventCol::Diary)};
}

std::string FriendParameter::getInfo3() const {
    std::string events;
    // The comma goes before every event but the first: 3 and 8 give "3,8".
    for (const int event : getAllEventList()) events += (events.empty() ? "" : ",") + toText(event);

    std::string text = getName1() + "\r" + getStarSign() + "\r" + toText(getAge());
    text += "\r" + getJobParameter().getName1() + "\r" + toText(getWagesInt());
    text += dumpHeading("我有哪些事件") + "\r" + events;
    text += dumpHeading("属性1") + getAllSXListString();
    // clone() gives the member as a saved value, so this part lists fields by their saved keys.
    return text + dumpHeading("属性2") + "\r" + getVarNameValue(clone());
}

std::string FriendParameter::getAllSXListString() const {
    std::string text;
    for (const auto& [attributeId, attribute] : sxList) {
        if (attributeId == 0) continue;
        text += "\r ID:" + toText(attributeId) + "  " + attribute->getName1() + ":" + TxtColor::getR(attribute->value1);
    }
    // The list ends with the member's own name, or with the sheet's name when none was set.
    return text + (name.empty() ? getName1() : name);
}

// A nested list or table would bury the other fields, so only its size is shown.
std::string FriendParameter::getVarNameValue(const runtime::Value& object) {
    std::string text;
    for (const auto& [key, value] : object.map()) {
        const bool nested = value.isList() || value.isMap();
        text += LC::getLabel(key) + ":" + (nested ? "[" + toText(value.size()) + "]" : value.toText()) + "\r";
    }
    return text;
}

}  // namespace life
