/*
 * Confirms that the rows addressed by fixed numbers are there and of the expected kind. A table
 * pairs each Target with its row numbers, and checkFixedRows() turns every row that misses its
 * target into a fault. This needs a pass of its own, because checkWorkbook() skips blank rows and
 * stops at a sheet's end, so it would not notice that such a row is missing.
 */
#include "tools/workbook/check/FixedRows.h"

#include "framework/helpers/ArrayTool.h"
#include "tools/workbook/check/Targets.h"

namespace workbook {
namespace {

using namespace life;

// Every one of the rows must meet the same target.
struct FixedRows {
    Target target;
    std::vector<int> rows;
};

std::vector<int> span(int first, int last) { return framework::ArrayTool::getNumArray(first, last); }

std::vector<FixedRows> fixedRows() {
    using namespace ActivityId;
    using namespace MessageId;
    // A target without kinds accepts any filled row, and one with several kinds accepts each of
    // them. The kind is looked for in the type column unless a fourth value names another, as the
    // roles do.
    return {
        {Any::Attribute, span(1, Attr::Last)},
        {{"a vital attribute", Sheet::Attributes, {AttrKind::Vital}}, {Attr::Mood, Attr::Health}},
        {{"a list of ids", Sheet::Config}, span(ConfigRow::Gauges, ConfigRow::LeisureMenu)},

        {Any::Activity, span(Club, Club + 2)},
        {Any::Activity, {Livestream, Mba, CloseBusiness, Bar, HaveChild}},
        {Any::Activity, span(ChildLesson, LastChildWedding)},
        {{"a part-time job", Sheet::Activities, {ActivityType::PartTime}}, span(TutorJob, WitsJob)},
        {{"a one-off activity", Sheet::Activities, {ActivityType::Single}}, {Overtime, Funeral, Gathering}},
        {{"the gem game", Sheet::Activities, {ActivityType::MiniGame}}, {MiniGame}},

        {{"a parent", Sheet::Roles, {RoleKind::Parent}, RoleCol::Kind}, {RoleId::Father, RoleId::Mother}},
        {{"a child", Sheet::Roles, {RoleKind::Child}, RoleCol::Kind}, {RoleId::Child}},
        {Any::CastJob, {JobId::Fallback}},

        {{"an event", Sheet::Events}, {EventId::HomeMoneyShort, EventId::Entry}},
        {{"a child's event", Sheet::Events, {EventType::Child}}, {EventId::ChildDies}},

        {Any::Message, {Pension, Salary, HusbandDied, BusinessClosed, LeastLikedFriend}},
        {Any::Message, span(JobLostHomeless, OwnerRetires)},
        {Any::Message, span(GrandWedding, HusbandSupport)},
        {{"a diary line", Sheet::Messages, {MessageType::DiaryOnly}}, {HomeRepossessed, HomeSold, LeaseEnded}},
        {{"a relationship's decay", Sheet::Messages, {MessageType::RelationDecay}}, {RelationDecayed}},
        {{"an attribute's decay", Sheet::Messages, {MessageType::AttributeDecay}}, {AttributeDecayed}},

        {{"a list of activities", Sheet::Menus, {MenuType::Activities}},
         {MenuId::Work, MenuId::Rental, MenuId::Investments, MenuId::Groups}},
        {{"the list of gifts", Sheet::Menus, {MenuType::Gifts}}, {MenuId::Gifts}},
        {{"a child's menu row", Sheet::Menus, {MenuType::Child}}, {MenuId::Child}},

        {{"a shop item", Sheet::Gifts, {GiftKind::Trial, GiftKind::Pack}},
         span(GiftId::FirstShopItem, GiftId::LastShopItem)},
        {{"a summary line", Sheet::Summary}, span(SummaryRow::First, SummaryRow::Last)},
        {{"a line of talk", Sheet::ChildTalk}, {TalkRow::Spoilt}},
        {{"an achievement", Sheet::Achievements},
         span(AchievementId::FirstOfSecondGroup, AchievementId::LastOfSecondGroup)},
        {{"an achievement", Sheet::Achievements},
         span(AchievementId::FirstOfCouponGroup, AchievementId::LastOfCouponGroup)},
    };
}

}  // namespace

// The workbook must be installed before the call, since isMetBy() gets nothing but a row number.
std::vector<Fault> checkFixedRows() {
    std::vector<Fault> faults;
    for (const auto& [target, rows] : fixedRows()) {
        for (const int row : rows) {
            if (target.isMetBy(row)) continue;
            // The noun brings its own article, to read as "the rules need a parent here".
            faults.push_back(
                {target.sheet, row, target.kindColumn, std::string("the rules need ") + target.noun + " here"});
        }
    }
    return faults;
}

}  // namespace workbook
