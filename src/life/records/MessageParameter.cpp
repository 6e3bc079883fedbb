/*
 * Chooses, words and records the messages that follow an activity or a moment of the month.
 * isReady() tests whether a message fits the current selection in systemData() and the player's
 * state; getRandomInfoString() then draws its text and, for some rows, also moves money or closes
 * the business. The drawn variant stays in ranID and some finished texts in txtTitle, from which
 * getInfoString() later rebuilds the diary line. A question needs getABString() before
 * isSelectOK(), since the answer is judged by the shuffled order.
 */
#include "life/records/MessageParameter.h"

#include <algorithm>
#include <limits>

#include "framework/data/FieldTable.h"
#include "life/config/LC.h"
#include "life/managers/FDManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/EventParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "runtime/core/Random.h"

namespace life {
namespace {

using runtime::toText;

/// A part-time job that paid no more than this has the other text.
constexpr Money kMeagrePay = 100;
constexpr double kBusinessResaleShare = 0.8;
constexpr int kExperienceLostOnClosing = 500;
/// In the diary column: the diary repeats the text that was shown.
constexpr int kDiaryRepeatsText = 1;
/// A variant that the diary showed in this many months before the current one is not drawn while another is free.
constexpr int kMonthsBeforeSaidAgain = 24;

/// Whom the current activity is done for.
FriendParameter& subject() {
    // Without a current activity the conditions are tested on the player herself, as GameData is a
    // FriendParameter too.
    const auto& activity = systemData().myWrokParameter;
    return activity ? activity->getRole() : gameData();
}

/// Gives the amount as a text.
std::string payHusbandsSupport() {
    const auto husband = systemData().myFriendParameter;
    // With no husband selected the support is 0, and the text still ends in that number.
    const Money support = husband ? husband->getMaryWagesInt() : 0;
    gameData().addGold(support);
    FDManage::instance().onMaryWages(support);
    return toText(support);
}

std::string leastLikedFriendName() {
    const auto member = roleManage().getFriendParameter();
    return member ? member->getName1() : "";
}

/// Gives the text with the business's name and what it fetched.
std::string closeBusiness(const std::string& text) {
    GameData& life = gameData();
    // Built before wrokID is cleared, because the name and the value of the business are still
    // needed afterwards. A value of 100000 brings in 80000.
    const WrokParameter business(life.wrokID);
    const Money proceeds = runtime::toInt64(kBusinessResaleShare * business.getUseGold());
    life.addWrokTypeList(-kExperienceLostOnClosing);
    life.wrokID = 0;
    life.wrokIDType = WorkKind::Employee;
    life.addGold(proceeds, true);
    return business.getName1() + text + "\r" + LC::getGold(proceeds);
}

/// Draws one of the `count` variants of message row `row`: one that the diary has not shown in the current month and
/// the 24 before it, or, when it showed them all, one of those that it showed longest ago; and of these, one that the
/// life has shown least often, so that over a long life no way of saying it comes back much more than the others.
int drawVariant(int row, std::size_t count) {
    const GameData& life = gameData();
    const std::vector<int> latest =
        life.allRiJiList.variantsShownSince(row, count, life.months - kMonthsBeforeSaidAgain);
    const std::vector<int> times = life.allRiJiList.timesShown(row, count);
    // The smallest entry marks the variants to prefer, so `count` must be at least 1. With latest
    // {0, 0, 30} and times {2, 1, 1}, oldest is 0 and fewest is 1: the third variant is left out
    // by its month and the first by its count, so the second is drawn.
    const int oldest = *std::min_element(latest.begin(), latest.end());
    int fewest = std::numeric_limits<int>::max();
    // The fewest showings are sought only among the variants that share the oldest value; a rarer
    // but more recent one must not lower the limit, or no candidate might be left.
    for (std::size_t variant = 0; variant < latest.size(); ++variant) {
        if (latest[variant] == oldest) fewest = std::min(fewest, times[variant]);
    }
    std::vector<int> candidates;
    for (std::size_t variant = 0; variant < latest.size(); ++variant) {
        if (latest[variant] == oldest && times[variant] == fewest) candidates.push_back(static_cast<int>(variant));
    }
    return candidates[runtime::randomBelow(static_cast<double>(candidates.size()))];
}

}  // namespace

void PayLine::savedFields(framework::FieldTable& field) {
    field("id", id);
    field("value", value);
    field("info", info);
}

std::vector<std::shared_ptr<MessageParameter>> MessageParameter::getDataArrayList(const IdList& rows) {
    std::vector<std::shared_ptr<MessageParameter>> messages;
    for (const int row : rows) messages.push_back(getData(row));
    return messages;
}

std::shared_ptr<MessageParameter> MessageParameter::getRiJiData(const runtime::Value& saved) {
    auto entry = std::make_shared<MessageParameter>();
    entry->loadData(saved);
    return entry;
}

void MessageParameter::addSXID(int row, int attribute) {
    auto entry = getData(row);
    entry->sxID = attribute;
    gameData().addRiJi(std::move(entry));
}

void MessageParameter::savedFields(framework::FieldTable& field) {
    ParameterSheet::savedFields(field);
    field("eventType", eventType);
    field("eventID", eventID);
    field("riJiType", riJiType);
    field("type501", type501);
    field("type", type);
    field("value", value);
    field("year", year);
    field("month", month);
    field("months", months);
    field("friendID", friendID);
    field("sxID", sxID);
    field("ok", ok);
    field("txtTitle", txtTitle);
    field("awardListString", awardListString);
    field.saveOnly("myFriend", myFriend);
    field("awardList", awardList);
    field("titleABArray", titleABArray);
}

bool MessageParameter::isReady() const {
    const SystemData& selection = systemData();
    const int kind = getType();
    if (kind == MessageType::Date || kind == MessageType::PartTime) return true;
    // A relation outside the range is not yet a refusal: the message goes on to the attribute test
    // below.
    if (kind == MessageType::ByRelation && selection.myFriendParameter &&
        getRange(MessageCol::Range).contains(selection.myFriendParameter->getGXValue1())) {
        return true;
    }
    if (kind == MessageType::Conditional && isTJReady()) return true;
    // The same test as for Conditional, but with `show` off.
    if (kind == MessageType::QuietConditional && isTJReady(false)) return true;
    // Once an attribute is named, the player's value of it alone decides, and the switch below is
    // not reached. The player is read here even when the activity is done for someone else.
    if (getType7() != 0) return getRange(MessageCol::Range).contains(gameData().getSXValue(getType7()));

    switch (kind) {
        case MessageType::ByMarriageAndAge:
            return subject().getSXValue(Attr::Married) == getType5() && subject().isSXAge(getRange(MessageCol::Ages));
        case MessageType::ByOutcome:
            return subject().isSXAge(getRange(MessageCol::Ages)) && selection.myWrokParameter &&
                   selection.myWrokParameter->ok == getType9();
        case MessageType::Plain:
        case MessageType::DiaryOnly:
        case MessageType::Notice: return true;
        default: return false;
    }
}

bool MessageParameter::isTJReady(bool show) const {
    return subject().isSXListArray(getDataA(MessageCol::Condition), false, show);
}

bool MessageParameter::isEvent() const {
    if (getFollowUpID() == 0) return false;
    const auto& menu = systemData().myMenuParameter;
    // Half the relationship of the open menu row is added to the sheet's chance: 20 with a
    // relationship of 60 gives 20 + 30 = 50. Without a menu row nothing is added.
    const double relation = menu ? gameData().getSXValue(menu->getType5()) : 0;
    return isRate100(getSheetInt(MessageCol::FollowUpChance) + runtime::toInt(relation / 2));
}

// A new record made from the id alone, good for names and sheet columns; it does not hold the
// player's current value.
SXParameter MessageParameter::getSXParameter() const { return SXParameter(sxID); }

EventParameter MessageParameter::getEventParameter() const { return EventParameter(eventID); }

std::string MessageParameter::getRandomInfoString() {
    const auto variants = getArrayInfoID();
    // Each call draws anew and may pay or close again, so it belongs to one showing of the box.
    // The index is kept in ranID so that the diary can repeat the same variant.
    ranID = drawVariant(id, variants.size());
    std::string text = variants[ranID];

    const auto activity = systemData().myWrokParameter;
    const std::string& otherText = getSheetString(MessageCol::OtherText);
    const bool hasOtherText = activity && !otherText.empty();
    if (getType() == MessageType::Date) ok = 1;
    if (getType() == MessageType::ByOutcome && activity) text += getTJSXString(activity->awardArray);
    // A pay of exactly 100 still counts as meagre. This return comes before the switch, so the
    // row's special cases are skipped.
    if (getType() == MessageType::PartTime && hasOtherText && activity->goldAward <= kMeagrePay) return otherText;

    switch (id) {
        // The finished text is kept in txtTitle because the amount is known only now;
        // getInfoString() can then show it without paying again.
        case MessageId::HusbandSupport: return txtTitle = text + payHusbandsSupport();
        case MessageId::LeastLikedFriend: return txtTitle = leastLikedFriendName() + text;
        case MessageId::BusinessClosed: return closeBusiness(text);
        default: return hasOtherText && activity->isBuildSXMax() ? otherText : text;
    }
}

std::string MessageParameter::getABString() {
    // The order is stored because isRightOption() needs it to judge the chosen position. The row
    // must supply at least two options.
    titleABArray = getShuffledOptions(MessageCol::Options);
    return "A:" + titleABArray[0] + "\r\rB:" + titleABArray[1];
}

std::string MessageParameter::getInfoString() const {
    // The order of these tests is the precedence: a fixed text wins over an event, an event over
    // the decay messages, and those over the diary column.
    if (!txtTitle.empty()) return txtTitle;
    if (eventID != 0) {
        EventParameter event = getEventParameter();
        event.riJiType = riJiType;
        return event.getInfoString() + (awardListString.empty() ? "" : "\r" + awardListString);
    }
    if (getType() == MessageType::RelationDecay) {
        return FriendParameter(getSXParameter().getSheetInt(AttrCol::Role)).getName1() + getInfo1();
    }
    if (getType() == MessageType::AttributeDecay) return getSXParameter().getName1() + getInfo1();
    if (isRiJi()) return getDiaryColumnText();
    return getType() == MessageType::ByMarriageAndAge ? getVariant(MessageCol::Text, ranID) : "";
}

std::string MessageParameter::getDiaryColumnText() const {
    if (getType() == MessageType::Date)
        return "与" + FriendParameter(friendID).getName1() + "在" + getName1() + "约会!";
    // Here `type` is itself a column number, so the text is read straight from that column.
    if (type != 0) return getSheetString(type);
    // A 1 in the column is a mark, not a text: the variant drawn for the box is shown again.
    if (getSheetNumber(MessageCol::Diary) == kDiaryRepeatsText) return getVariant(MessageCol::Text, ranID);
    return getSheetString(MessageCol::Diary) + "\r" + getAwardListString();
}

std::string MessageParameter::getTimeInfoString() const {
    return "  [" + toText(year) + "岁" + toText(month) + "月]  " + getInfoString();
}

std::string MessageParameter::getAwardListString() const {
    std::string text;
    for (const PayLine& line : awardList) {
        // No separator is added between amounts, so one has to come from the line's `info`.
        text += SXParameter(line.id).getName1() + "+" + toText(runtime::toInt64(line.value)) + line.info;
    }
    return text;
}

}  // namespace life
