/*
 * Checks the rows of three sheets: activities, the salary scales they use and the menu rows that
 * lead to them. The checks note their faults on the CheckedRow and carry on, so one pass can
 * report several faults in a row. Columns that are read alike for all types come first, and then
 * the row's type decides what else must be filled and which sheet an id points to. The same column
 * can hold a number for one type and an id for another.
 */
#include "framework/helpers/ArrayTool.h"
#include "life/windows/Skins.h"
#include "tools/workbook/check/SheetChecks.h"
#include "tools/workbook/check/Targets.h"

namespace workbook {
namespace {

using namespace life;

constexpr char kActivityIcons[] = "IconUI2";
constexpr char kMenuIcons[] = "IconUI1";
constexpr int kLongestLoan = 100;
/// A rental's message holds the offer, the reply to OK and the reply to NO.
constexpr int kRentalVariants = 3;

// Names no kinds, so a filled row of the sheet is enough, whereas the target below also demands
// the child's kind.
const Target kSalaryScale{"a salary scale", Sheet::Salaries};
const Target kChildRole{"the child's role", Sheet::Roles, {RoleKind::Child}, RoleCol::Kind};

// FollowUp has three readings: activity ids for a submenu, a single activity id for a chained
// result, and message ids for the rest. A submenu also uses Factor for message ids.
void checkFollowUp(const CheckedRow& row) {
    if (row.getType() == ActivityType::SubMenu) {
        row.need({ActivityCol::FollowUp});
        row.idsOf(ActivityCol::FollowUp, '-', Any::Activity);
        row.idsOf(ActivityCol::Factor, '-', Any::Message);
    } else if (row.getSheetInt(ActivityCol::Result) == ActivityResult::Chain) {
        row.need({ActivityCol::FollowUp});
        row.idOf(ActivityCol::FollowUp, Any::Activity);
    } else {
        row.idsOf(ActivityCol::FollowUp, '-', Any::Message);
        // A single digit such as "7" has length 1 and is refused, while an empty column and a
        // longer one such as "17" pass.
        row.expect(row.getSheetLength(ActivityCol::FollowUp) != 1, ActivityCol::FollowUp,
                   "a message id of one digit is never shown");
    }
}

// Serves both properties and loans. A loan leaves early with its own two columns, so the kind of
// property and the factor are demanded of properties alone.
void checkOwnedItem(const CheckedRow& row) {
    row.expect(row.getSheetInt(ActivityCol::Result) == ActivityResult::OwnedCopy, ActivityCol::Result,
               "must make an owned copy");
    if (row.getType() == ActivityType::Loan) return row.need({ActivityCol::Amount, ActivityCol::Awards});
    row.needWithin(ActivityCol::Flag, PropertyKind::Car, PropertyKind::Home);
    row.need({ActivityCol::Factor});
}

// Both kinds of rental need messages with exactly three variants, but the lower limit on the
// factor holds for Rental alone. Whether the message ids exist has been tested by then in
// checkFollowUp.
void checkRental(const CheckedRow& row) {
    if (row.getType() == ActivityType::Rental) {
        row.expect(row.getSheetNumber(ActivityCol::Factor) >= 1, ActivityCol::Factor,
                   "a home factor below 1 costs the tenant her job");
    }
    for (const int message : row.getIds(ActivityCol::FollowUp, '-')) {
        const auto texts = ParameterSheet(Sheet::Messages, message).getVariants(MessageCol::Text);
        row.expect(std::ssize(texts) == kRentalVariants, ActivityCol::FollowUp,
                   "a rental's message needs an offer and two replies");
    }
}

void checkByType(const CheckedRow& row) {
    switch (row.getType()) {
        case ActivityType::Gift: return row.need({ActivityCol::Amount});
        case ActivityType::GameOfChance:
        case ActivityType::Course: return row.need({ActivityCol::Skill});
        case ActivityType::Rental:
        case ActivityType::OtherRental: return checkRental(row);
        case ActivityType::Property:
        case ActivityType::Loan: return checkOwnedItem(row);
        case ActivityType::Job:
        case ActivityType::Business: return row.need({ActivityCol::SalaryScale});
        case ActivityType::Date:
            row.needWithin(ActivityCol::Icon, 1, DateKind::Longest);
            // With a Flag of 1 the column must hold exactly two ids, such as "31-32". With another
            // Flag their number is free.
            return row.expect(
                row.getSheetInt(ActivityCol::Flag) != 1 || row.getIds(ActivityCol::FollowUp, '-').size() == 2,
                ActivityCol::FollowUp, "needs two messages to choose from");
        case ActivityType::Investment:
            row.need({ActivityCol::Amount, ActivityCol::Factor});
            // An investment's Factor is the id of a friend, so it must lead to a friend's row
            // besides being a number.
            return row.idOf(ActivityCol::Factor, Any::Friend);
        // These types need nothing beyond the common checks. They are listed so that the default
        // catches only unknown types, and a new type has to be added to this switch or its rows
        // are reported.
        case ActivityType::FriendList:
        case ActivityType::SubMenu:
        case ActivityType::Plain:
        case ActivityType::Tiring:
        case ActivityType::Single:
        case ActivityType::PartTime:
        case ActivityType::Group:
        case ActivityType::Inert:
        case ActivityType::MiniGame: return;
        default: return row.fault(ActivityCol::Type, "is no type of activity");
    }
}

}  // namespace

void checkActivity(const CheckedRow& row) {
    row.need({ActivityCol::Name});
    row.range(ActivityCol::Ages);
    row.numbers({ActivityCol::Result, ActivityCol::Amount, ActivityCol::Flag, ActivityCol::RunLimit});
    // A submenu's Factor can be a list of ids such as "12-13", which is not a number and would be
    // reported wrongly.
    if (row.getType() != ActivityType::SubMenu) row.numbers({ActivityCol::Factor});
    row.idOf(ActivityCol::SalaryScale, kSalaryScale);
    row.idOf(ActivityCol::Skill, Any::Attribute);
    row.list(ActivityCol::Costs, ListUse::Costs);
    row.list(ActivityCol::Requirements, ListUse::Conditions);
    row.list(ActivityCol::Awards, ListUse::ActivityAwards);
    if (row.isSheet(ActivityCol::Costs)) {
        // The first cost must be stamina, so the order of the items matters here. The test for a
        // filled column comes first because front() needs an item to look at.
        row.expect(row.getDataA(ActivityCol::Costs).front().id == Attr::Stamina, ActivityCol::Costs,
                   "stamina must stand first");
    }
    // A loan can come from the type itself or be offered along with another activity, and in both
    // cases its term must lie between 1 and 100.
    if (row.getType() == ActivityType::Loan || row.getSheetInt(ActivityCol::OffersLoan) == 1) {
        row.needWithin(ActivityCol::LoanYears, 1, kLongestLoan);
    }
    if (row.getSheetInt(ActivityCol::ShowsBar) != 0) row.need({ActivityCol::Skill});
    checkFollowUp(row);
    checkByType(row);

    row.frame(ActivityCol::Picture, kActivityIcons, row.id);
    // A skin of 0 asks for no symbol, so nothing is looked up.
    if (const int skin = row.getSheetInt(ActivityCol::Skin)) row.symbol(ActivityCol::Skin, Skin::yesNo(skin));
    if (row.isSheet(ActivityCol::Sound)) {
        // The cell holds the name without its ending: "click" is looked up as "click.wav".
        row.symbol(ActivityCol::Sound, row.getSheetString(ActivityCol::Sound) + ".wav");
    }
}

void checkSalaryScale(const CheckedRow& row) {
    row.need({SalaryCol::Base});
    row.numbers({SalaryCol::FirstReviewAge, SalaryCol::SecondReviewAge, SalaryCol::EarlyRetirementAge,
                 SalaryCol::RetirementAge, SalaryCol::Base, SalaryCol::Growth, SalaryCol::Cap});
    for (const int col : {SalaryCol::FirstDismissal, SalaryCol::SecondDismissal, SalaryCol::EarlyRetirement}) {
        row.list(col, ListUse::Conditions);
    }
    row.idOf(SalaryCol::RelatedJob, Any::Work);

    if (row.isSheet(SalaryCol::Weights)) {
        for (const auto& weight : framework::ArrayTool::getNewArrayJC(row.getSheetString(SalaryCol::Weights))) {
            // A text such as "3*0.5+4*0.5" gives two weights, whose whole parts 3 and 4 must be
            // attributes and whose factors must be above 0.
            row.refers(SalaryCol::Weights, weight.intId(), Any::Attribute);
            row.expect(weight.realValue() > 0, SalaryCol::Weights, "must be attribute*weight, joined by +");
        }
    }

    // Without these ages an employee would be warned or retired in her first January.
    for (ParameterSheet job(Sheet::Activities, 1); job.exists(); ++job.id) {
        // One job on this scale is enough to demand the two ages, so the search ends there. A
        // scale used only by other types, such as a business, may leave them empty.
        if (job.getType() == ActivityType::Job && job.getSheetInt(ActivityCol::SalaryScale) == row.id) {
            return row.need({SalaryCol::EarlyRetirementAge, SalaryCol::RetirementAge});
        }
    }
}

void checkMenu(const CheckedRow& row) {
    row.need({MenuCol::Name});
    row.range(MenuCol::Ages);
    row.numbers({MenuCol::NeededAmount, MenuCol::Order});
    row.idsOf(MenuCol::Activities, ',', Any::Activity);
    for (const int col : {MenuCol::Relation, MenuCol::NeededAttribute, MenuCol::ShownAttribute}) {
        row.idOf(col, Any::Attribute);
    }
    // The attribute is of use only with an amount to reach and a text to go with it, so the three
    // are filled together.
    if (row.isSheet(MenuCol::NeededAttribute)) row.need({MenuCol::NeededAmount, MenuCol::NeededText});
    row.frame(MenuCol::Picture, kMenuIcons, row.id);

    switch (row.getType()) {
        // Role is read by type: here it may be a role of whatever kind or stay empty, a friend row
        // must name a friend, and a child row may name only the child.
        case MenuType::Activities: row.need({MenuCol::Activities}); return row.idOf(MenuCol::Role, Any::Role);
        case MenuType::Friend:
            row.need({MenuCol::Role, MenuCol::NeedsRole});
            return row.idOf(MenuCol::Role, Any::Friend);
        case MenuType::Child: return row.idOf(MenuCol::Role, kChildRole);
        case MenuType::OwnedItems:
        case MenuType::Gifts: return;
        default: return row.fault(MenuCol::Type, "is no type of menu row");
    }
}

}  // namespace workbook
