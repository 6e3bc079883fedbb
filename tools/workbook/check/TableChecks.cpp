/*
 * Judges the rows of attributes, configuration, gifts, summary lines and achievements. Most checks
 * first test the form of the cells, then use the row's kind to decide which cells must be filled
 * or how a cell is read.
 */
#include "tools/workbook/check/SheetChecks.h"
#include "tools/workbook/check/Targets.h"

namespace workbook {
namespace {

using namespace life;

constexpr char kGiftIcons[] = "GiftIconUI";
constexpr char kAchievementIcons[] = "CJItemUI1";
constexpr int kProducts = 3;
constexpr int kVariantsByCount = 3;
constexpr int kVariantsByAssets = 4;

const Target kMenu{"a menu row", Sheet::Menus};
const Target kProperty{"a home or car", Sheet::Activities, {ActivityType::Property}};

}  // namespace

void checkAttribute(const CheckedRow& row) {
    row.need({AttrCol::Name});
    row.numbers({AttrCol::Kind, AttrCol::Start, AttrCol::Cap, AttrCol::BonusStep, AttrCol::BonusLimit});
    row.pair(AttrCol::Decay);
    row.idOf(AttrCol::Role, Any::Role);
    row.list(AttrCol::BonusAward, ListUse::Awards);

    if (row.getType() == AttrKind::Vital) row.need({AttrCol::DeathCause});
    // An attribute that decays without being of the decaying kind must name a role.
    if (row.isSheet(AttrCol::Decay) && row.getType() != AttrKind::Decaying) row.need({AttrCol::Role});
    // A bonus step is of use only with an award and a limit, so the three go together.
    if (row.isSheet(AttrCol::BonusStep)) row.need({AttrCol::BonusAward, AttrCol::BonusLimit});
}

void checkConfig(const CheckedRow& row) {
    row.need({ConfigCol::Ids});
    // Only the gauges row lists attributes; every other row of this sheet lists menu rows.
    row.idsOf(ConfigCol::Ids, ',', row.id == ConfigRow::Gauges ? Any::Attribute : kMenu);
}

void checkGift(const CheckedRow& row) {
    row.need({GiftCol::Name});
    row.numbers({GiftCol::Kind, GiftCol::Price});
    row.list(GiftCol::Awards, ListUse::Awards);
    row.list(GiftCol::Costs, ListUse::Costs);
    row.idOf(GiftCol::TrialAttribute, Any::Attribute);
    // The row number is also the frame number: row 7 is tested against frame 7 of the clip, so
    // moving a gift to another row changes its picture.
    row.frame(GiftCol::Picture, kGiftIcons, row.id);

    switch (row.getType()) {
        case GiftKind::Trial: return row.need({GiftCol::Awards, GiftCol::Costs, GiftCol::TrialAttribute});
        // A pack needs a product number from 1 to 3 where other gifts need a price.
        case GiftKind::Pack: row.need({GiftCol::Awards}); return row.needWithin(GiftCol::Product, 1, kProducts);
        case GiftKind::Usable: return row.need({GiftCol::Price, GiftCol::Awards});
        default: return row.need({GiftCol::Price});
    }
}

void checkSummaryLine(const CheckedRow& row) {
    row.need({SummaryCol::Text});
    const bool byCount = row.isTypeArray({SummaryKind::ByGirlfriends, SummaryKind::ByMarriages});
    const bool byAssets = row.getType() == SummaryKind::ByAssets;
    // Four variants for a line by assets, three for one by girlfriends or marriages, otherwise
    // one.
    row.variants(SummaryCol::Text, byAssets ? kVariantsByAssets : byCount ? kVariantsByCount : 1);
}

void checkAchievement(const CheckedRow& row) {
    row.need({AchievementCol::Kind, AchievementCol::Name, AchievementCol::Goal});
    row.oneOf(AchievementCol::Kind, {AchievementKind::Conditions, AchievementKind::OwnedItem});
    // The goal is the id of a home or car for an owned item, and a list of conditions otherwise.
    if (row.getType() == AchievementKind::OwnedItem) {
        row.idOf(AchievementCol::Goal, kProperty);
    } else {
        row.list(AchievementCol::Goal, ListUse::Conditions);
    }
    if (row.getSheetInt(AchievementCol::UsesGoalText) != 0) row.need({AchievementCol::GoalText});
    row.frame(AchievementCol::Picture, kAchievementIcons, row.id);
}

}  // namespace workbook
