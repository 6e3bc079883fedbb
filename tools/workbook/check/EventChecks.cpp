/*
 * Judges the rows of events and messages, reporting each fault through the CheckedRow and going
 * on, so one row can yield several. checkEvent() first splits off the yearly tallies, whose rules
 * contradict the common ones. The other events pass tests of their cells, then checkTiming() lets
 * the type decide how ages, month and chance are read, and last come rules that tie one column to
 * another. checkMessage() stands apart and lets the message type decide which cells are needed and
 * how the condition is read.
 */
#include <algorithm>

#include "life/state/Calendar.h"
#include "life/windows/Skins.h"
#include "life/windows/WeddingDialog.h"
#include "tools/workbook/check/SheetChecks.h"
#include "tools/workbook/check/Targets.h"

namespace workbook {
namespace {

using namespace life;

constexpr int kCertain = 100;
/// In the chance column: the conditions count the runs of activity types.
constexpr int kCountsTypes = 1;
constexpr int kAnswers = 2;
// A child's choice has at least three options, though its awards and costs hold exactly two items.
constexpr int kChildAnswers = 3;

/// The cheapest option of every group.
constexpr Money cheapestWedding() {
    Money sum = 0;
    // Groups priced {5, 3} and {10, 20} add 3 and 10, which makes 13.
    for (const auto& group : WeddingDialog::priceList) sum += std::ranges::min(group);
    return sum;
}

bool isActivityType(int type) {
    for (ParameterSheet activity(Sheet::Activities, 1); activity.exists(); ++activity.id) {
        if (activity.getType() == type) return true;
    }
    return false;
}

/// The child's role names a proposal too, which never runs: the child's window shows its conditions as a hint.
bool isChildsHint(int event) {
    return ParameterSheet(Sheet::Roles, RoleId::Child).getSheetInt(RoleCol::Proposal) == event;
}

// The chance decides how the conditions are read. With a chance of 1 they are pairs of activity
// type and count, which row.list() is not asked to judge; with any other chance they are an
// ordinary list of conditions.
void checkConditions(const CheckedRow& row) {
    if (row.getSheetInt(EventCol::Chance) != kCountsTypes) return row.list(EventCol::Conditions, ListUse::Conditions);
    if (row.isSheetNull(EventCol::Conditions)) return;
    for (const DataA& item : row.getDataA(EventCol::Conditions)) {
        // The item's id is compared with the types of the activities, not with their row numbers,
        // so it passes when at least one activity has that type. An item that carries a marker
        // fails.
        row.expect(!item.isBlank() && item.type.empty() && isActivityType(item.id), EventCol::Conditions,
                   "with a chance of 1 every item must be an activity type and a count");
    }
}

// Both cells must be filled, and a chance of 0 is a fault as well.
void checkMonthAndChance(const CheckedRow& row) {
    row.needWithin(EventCol::Month, 1, kMonthsPerYear);
    row.needWithin(EventCol::Chance, 1, kCertain);
}

void checkAgeRange(const CheckedRow& row) {
    // range() lets an empty cell pass, so need() has to report that one.
    row.need({EventCol::Ages});
    row.range(EventCol::Ages);
}

// The ages cell holds one age and a month here: "24-6" is month 6 at the age of 24, while "24-13"
// is a fault. The test is pair() and not range(), because the age may well be greater than the
// month.
void checkExactDate(const CheckedRow& row) {
    row.pair(EventCol::Ages);
    row.expect(Range{1, kMonthsPerYear}.contains(row.getRange(EventCol::Ages).high), EventCol::Ages,
               "must be an age and a month");
}

void checkMonthlyTiming(const CheckedRow& row) {
    const int trigger = row.getSheetInt(EventCol::Trigger);
    // After an activity or a message, the month column holds ids instead of a month: "12,15" must
    // name rows 12 and 15 of the activities or of the messages. The row's ages and chance are not
    // looked at then.
    if (trigger == RunType::AfterActivity || trigger == RunType::AfterMessage) {
        row.need({EventCol::Month});
        return row.idsOf(EventCol::Month, ',', trigger == RunType::AfterActivity ? Any::Activity : Any::Message);
    }
    // This mark moves the date into the ages column, so it has to be recognised before the month
    // is held to 1 to 12 and the ages are read as a range.
    if (row.getSheetInt(EventCol::Month) == EventMonth::ExactDateInMonthsRun) return checkExactDate(row);
    checkAgeRange(row);
    checkMonthAndChance(row);
    row.needWithin(EventCol::Form, EventForm::Choice, EventForm::Result);
}

void checkTiming(const CheckedRow& row) {
    switch (row.getType()) {
        case EventType::Monthly:
        case EventType::Repeatable: return checkMonthlyTiming(row);
        case EventType::Fallback: return checkMonthAndChance(row);
        case EventType::Child:
        case EventType::Boyfriend: checkAgeRange(row); return checkMonthAndChance(row);
        case EventType::Proposal: return checkAgeRange(row);
        case EventType::Yearly:
        case EventType::Divorce:
        case EventType::DivorceWithRescue: return;
        // A type without a case of its own is an event with a fixed date.
        default: return checkExactDate(row);
    }
}

void checkChildEvent(const CheckedRow& row) {
    // An outcome on the player replaces the rules below: the row then needs conditions, and
    // neither a choice nor paired awards and costs.
    if (row.getSheetInt(EventCol::Outcome) == EventOutcome::OnPlayer) return row.need({EventCol::Conditions});
    row.expect(row.getSheetInt(EventCol::Form) == EventForm::Choice, EventCol::Form,
               "awards for the child come only from a choice");
    row.variants(EventCol::Options, kChildAnswers);
    for (const int col : {EventCol::Awards, EventCol::Costs}) {
        // The count is exact, since the place in the list tells the answer: the first item belongs
        // to A, the second to B.
        row.expect(std::ssize(row.getDataA(col)) == kAnswers, col, "needs one item for A and one for B");
    }
}

/// A scene that can come again waits five years after the last diary line it wrote, so it must write one.
void checkSceneThatComesAgain(const CheckedRow& row) {
    if (!row.isTypeArray({EventType::Monthly, EventType::Repeatable, EventType::Fallback, EventType::Boyfriend}))
        return;
    // Either mark is enough to let the row off. A row that has both is reported by checkEvent().
    if (row.getSheetInt(EventCol::RunLimit) == 1 || row.getSheetInt(EventCol::YearlyCustom) == 1) return;
    // The ending counts only together with the result form. A choice with the same outcome still
    // needs its diary line.
    const bool endsLife = row.getSheetInt(EventCol::Form) == EventForm::Result &&
                          row.getSheetInt(EventCol::Outcome) == EventOutcome::EndsLife;
    if (endsLife || row.getSheetInt(EventCol::Form) == EventForm::YesNo) return;
    row.expect(row.isSheet(EventCol::Diary), EventCol::Diary,
               "a scene that can come again needs a diary line to wait five years by, or the yearly custom mark");
}

}  // namespace

/// A January event of the choice form is applied with no dialog and, without a diary line, shows nothing: it keeps the
/// workbook's own tallies of years.
bool isYearlyTally(const CheckedRow& row) {
    return row.getType() == EventType::Yearly && row.getSheetInt(EventCol::Form) == EventForm::Choice;
}

void checkYearlyTally(const CheckedRow& row) {
    for (const int col : {EventCol::Body, EventCol::Options, EventCol::Diary, EventCol::WrongDiary}) {
        row.expect(row.isSheetNull(col), col, "a yearly tally shows nothing");
    }
    row.need({EventCol::Awards});
}

void checkEvent(const CheckedRow& row) {
    // Tallies must leave before the common tests, which demand the body that checkYearlyTally()
    // forbids. Their type and form are already known from isYearlyTally().
    if (isYearlyTally(row)) {
        row.need({EventCol::Name});
        checkConditions(row);
        row.list(EventCol::Awards, ListUse::Awards);
        return checkYearlyTally(row);
    }
    row.need({EventCol::Type, EventCol::Name, EventCol::Body});
    row.needWithin(EventCol::Form, EventForm::YesNo, EventForm::AdvertOffer);
    row.oneOf(EventCol::Trigger, {RunType::Month, RunType::AfterActivity, RunType::AfterMessage, RunType::Characters});
    row.oneOf(EventCol::Outcome, {0, EventOutcome::EndsLife, EventOutcome::OnPlayer});
    row.oneOf(EventCol::RunLimit, {0, 1});
    row.oneOf(EventCol::YearlyCustom, {0, 1});
    row.oneOf(EventCol::Advert,
              {EventAdvert::None, EventAdvert::DoubleGains, EventAdvert::CutLoss, EventAdvert::RescueMarriage});
    checkTiming(row);
    checkConditions(row);
    for (const int col : {EventCol::Awards, EventCol::WrongAwards, EventCol::ExtraAwards}) {
        row.list(col, ListUse::Awards);
    }
    row.list(EventCol::Costs, ListUse::Costs);
    row.list(EventCol::RefusalCosts, ListUse::Costs);
    row.idOf(EventCol::Unlocks, Any::Friend);
    row.idOf(EventCol::MarriedRole, Any::Friend);

    if (row.getSheetInt(EventCol::Form) == EventForm::Choice) {
        row.need({EventCol::Options});
        // At least two variants, one for each answer; need() is there for the empty cell, which
        // variants() passes.
        row.variants(EventCol::Options, kAnswers);
    }
    if (row.getSheetInt(EventCol::Unlocks) != 0) {
        row.expect(row.getSheetInt(EventCol::RunLimit) == 1, EventCol::RunLimit, "a friend must be met only once");
    }
    checkSceneThatComesAgain(row);
    if (row.getSheetInt(EventCol::YearlyCustom) == 1) {
        // The two marks exclude each other, and the fault is put on the custom mark, not on the
        // run limit.
        row.expect(row.getSheetInt(EventCol::RunLimit) == 0, EventCol::YearlyCustom,
                   "a yearly custom must be able to come again");
    }
    if (row.getType() == EventType::Child) checkChildEvent(row);
    if (row.getType() == EventType::Proposal && !isChildsHint(row.id)) {
        // The first item of the awards is the bride price, so the order of that list matters. A
        // price equal to the cheapest wedding passes.
        row.expect(row.getDataA(EventCol::Awards).front().wholeValue() >= cheapestWedding(), EventCol::Awards,
                   "the bride price must cover the cheapest wedding, which cannot be refused");
    }
}

void checkMessage(const CheckedRow& row) {
    row.need({MessageCol::Text});
    // With a least count of 1 this mainly finds empty variants among filled ones.
    row.variants(MessageCol::Text, 1);
    row.oneOf(MessageCol::Type, {MessageType::Plain, MessageType::ByMarriageAndAge, MessageType::ByOutcome,
                                 MessageType::DiaryOnly, MessageType::Notice, MessageType::Conditional,
                                 MessageType::QuietConditional, MessageType::Date, MessageType::ByRelation,
                                 MessageType::RelationDecay, MessageType::AttributeDecay, MessageType::PartTime});
    row.range(MessageCol::Ages);
    row.range(MessageCol::Range);
    row.numbers({MessageCol::Family, MessageCol::Outcome, MessageCol::FollowUpChance, MessageCol::AnswerPoints});
    row.list(MessageCol::Awards, ListUse::Awards);
    row.idOf(MessageCol::FollowUp, Any::Message);

    // The condition cell has two readings. The two conditional types hold a list of conditions in
    // it; in any other type it is the id of an attribute, so a 3 must name attribute row 3, and
    // the range column must be filled too.
    if (row.isTypeArray({MessageType::Conditional, MessageType::QuietConditional})) {
        row.need({MessageCol::Condition});
        row.list(MessageCol::Condition, ListUse::Conditions);
    } else if (row.isSheet(MessageCol::Condition)) {
        row.idOf(MessageCol::Condition, Any::Attribute);
        row.need({MessageCol::Range});
    }
    if (row.isTypeArray({MessageType::ByMarriageAndAge, MessageType::ByOutcome})) row.need({MessageCol::Ages});
    if (row.getType() == MessageType::ByRelation) row.need({MessageCol::Range});
    if (row.getType() == MessageType::DiaryOnly) {
        row.expect(row.isSheetNull(MessageCol::Awards), MessageCol::Awards, "a diary line pays no awards");
    }
    if (row.getSheetInt(MessageCol::Question) == 1) {
        row.need({MessageCol::Options});
        row.variants(MessageCol::Options, kAnswers);
    }
    // A skin of 0 is not looked up. Any other number is turned into the name of its box, which the
    // symbols must contain.
    if (const int skin = row.getSheetInt(MessageCol::Skin)) row.symbol(MessageCol::Skin, Skin::box(skin));
}

}  // namespace workbook
