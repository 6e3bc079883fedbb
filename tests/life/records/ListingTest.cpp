/*
 * Checks the records that fill the game's lists: menus, shop items, achievements, summary lines
 * and the legacy list. Each test writes the rows it needs, builds the record from its row number,
 * and compares the label, the entries or the readiness it gives. Several tests change the player
 * and ask the same record again, which shows that such answers come from the player's present
 * state and not from the moment the record was built.
 */
#include <cmath>

#include "life/records/CJParameter.h"
#include "life/records/GiftParameter.h"
#include "life/records/LegacyRecords.h"
#include "life/records/MenuParameter.h"
#include "life/records/OverDataParameter.h"
#include "life/records/WrokParameter.h"
#include "tests/life/records/RecordTest.h"

namespace life {
namespace {

class ListingTest : public RecordTest {
protected:
    // The second set adds to the row and does not replace it, so a menu is called 菜单 unless its
    // cells bring another name.
    MenuParameter menu(int row, Cells cells) {
        workbook.set(Sheet::Menus, row, {{MenuCol::Name, "菜单"}});
        workbook.set(Sheet::Menus, row, cells);
        return MenuParameter(row);
    }
};

TEST_F(ListingTest, AMenuListsTheActivitiesOfTheLifesMode) {
    workbook.set(Sheet::Activities, 60, {{ActivityCol::Name, "散步"}});
    const auto leisure =
        menu(8, {{MenuCol::Type, MenuType::Activities}, {MenuCol::Activities, "60,57,999"}, {MenuCol::HighSociety, 1}});
    EXPECT_FALSE(leisure.isAdd());
    EXPECT_EQ(leisure.getMenuList().size(), 2u) << "a row that the sheet lacks is listed, empty";
    EXPECT_EQ(player().wrokList.at(ActivityId::Gathering)->id, ActivityId::Gathering);
    // The menu object stays the same while its list grows from two entries to three, so the mode
    // is read on each call.
    player().gameModel = GameMode::HighSociety;
    EXPECT_TRUE(leisure.isAdd());
    const auto listed = leisure.getMenuList();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed.back()->id, 999);
    EXPECT_EQ(listed.back()->getName1(), "");
}

TEST_F(ListingTest, AMenuSaysWhyItStaysShut) {
    const auto work =
        menu(MenuId::Work,
             {{MenuCol::NeededAttribute, Attr::Mood}, {MenuCol::NeededAmount, 81}, {MenuCol::NeededText, "没心情"}});
    EXPECT_FALSE(work.isReady());
    set(Attr::Mood, 81);
    EXPECT_TRUE(work.isReady());
    player().wrokIDType = WorkKind::Owner;
    // Mood is high enough by now; owning a business shuts the work menu by itself. The check that
    // passed in between showed nothing, which is why shown() holds just two texts.
    EXPECT_FALSE(work.isReady());
    EXPECT_EQ(shown(), (Texts{"菜单|没心情", "工作|你已创业，无法再工作。"}));
}

TEST_F(ListingTest, MenuLabelsShowTheirMemberAndFigures) {
    auto man = menu(33, {{MenuCol::Type, MenuType::Friend},
                         {MenuCol::Role, kMan},
                         {MenuCol::NeedsRole, 1},
                         {MenuCol::Relation, kManRelation}});
    EXPECT_FALSE(man.isUnlockMenu());
    // The member's name can be read while the menu is still locked.
    EXPECT_EQ(man.getFriendParameter()->getName1(), "小满");
    marry()->addGXValue1(40);
    EXPECT_TRUE(man.isUnlockMenu());
    EXPECT_EQ(man.getItemInfo(), "菜单" + red("(老公)") + red(" 关系 40"));

    auto child = menu(MenuId::Child, {{MenuCol::Type, MenuType::Child}, {MenuCol::Relation, Attr::OwnRelation}});
    // The cells of this menu name no role, so the test hands it its member directly.
    child.myFriendParameter = meet(RoleId::Child);
    child.myFriendParameter->addGXValue1(25);
    EXPECT_EQ(child.getItemInfo(), "儿子(0岁)" + red(" 关系 25"));
    // The relation is given as a share of 100, so 25 makes 0.25.
    EXPECT_EQ(child.getRate100(), 0.25);

    player().addGold(12'000);
    player().groupID = {84, 85};
    EXPECT_EQ(menu(23, {{MenuCol::Type, MenuType::OwnedItems}}).getItemInfo(), "菜单" + red("1万2000"));
    // The red 2 is the number of entries in groupID; the money follows as the shown attribute.
    EXPECT_EQ(menu(MenuId::Groups, {{MenuCol::ShownAttribute, Attr::Money}}).getItemInfo(),
              "菜单" + red(2) + red(" 1万2000"));
}

TEST_F(ListingTest, AShopItemShowsItsCostAndItsTrial) {
    workbook.set(Sheet::Gifts, 41,
                 {{GiftCol::Kind, GiftKind::Trial},
                  {GiftCol::Name, "精力"},
                  {GiftCol::Costs, "75-3"},
                  {GiftCol::TrialAttribute, Attr::PerkStamina},
                  {GiftCol::Description, "体力更多"}});
    GiftParameter perk(41);
    player().addCash(2);
    // The text states the price of 3 and the 2 in hand side by side, so an item that costs too
    // much is still described.
    EXPECT_EQ(perk.getInfo3(),
              "体力更多\r" + red("消耗VIP券:3") + "\r当前拥有VIP券:2" + red("\r仅对当前人物有效，使用后请谨慎重启。"));
    EXPECT_EQ(perk.getItemInfo(), "精力");
    set(Attr::PerkStamina, 1);
    // The perk is not built again: its label turns to the trial form as soon as the attribute is
    // set.
    EXPECT_EQ(perk.getItemInfo(), framework::TxtColor::getH("●精力") + framework::TxtColor::getG("(体验中)"));
}

TEST_F(ListingTest, OnlyALastingAchievementOutlivesItsCondition) {
    using namespace AchievementCol;
    workbook.set(Sheet::Achievements, 1, {{Kind, AchievementKind::Conditions}, {Goal, "10-100"}});
    workbook.set(Sheet::Achievements, 2,
                 {{Kind, AchievementKind::OwnedItem}, {Name, "别墅"}, {Goal, 70}, {Lasting, 1}});
    workbook.set(Sheet::Achievements, 3, {{Kind, AchievementKind::Conditions}});
    const CJParameter rich(1);
    const CJParameter villa(2);
    // A mark counts only for a row with Lasting. With its mark, rich still fails while the money
    // is short, but villa passes before it is owned. Row 3 has no goal, and an empty condition
    // counts as not met, mark or no mark.
    const std::map<int, int> marks{{1, 1}, {2, 1}, {3, 1}};
    EXPECT_FALSE(rich.isFinish(marks));
    EXPECT_TRUE(villa.isFinish(marks));
    EXPECT_FALSE(villa.isFinish({}));
    EXPECT_FALSE(CJParameter(3).isFinish(marks));

    set(Attr::Money, 100);
    player().addWrokList(WrokParameter::getData(70));
    // With no marks at all, meeting the goal now is enough for both kinds.
    EXPECT_TRUE(rich.isFinish({}));
    EXPECT_TRUE(villa.isFinish({}));
    EXPECT_EQ(rich.getTJString(), black("条件:存款:100") + "\r");
    EXPECT_EQ(villa.getTJString(), "拥有:别墅");
}

// The text holds its variants in order, parted by ***. A limit belongs to the higher variant:
// assets of 499,999 give the first, 500,000 the second, 1,000,000 the third and 5,000,000 the
// fourth. Kind 1 takes the first even at 5,000,000.
TEST_F(ListingTest, ASummaryLinePicksTheVariantThatFitsTheLife) {
    const struct {
        int kind;
        int attribute;
        int value;
        const char* line;
    } cases[] = {{SummaryKind::ByGirlfriends, Attr::Girlfriends, 1, "乙"},
                 {SummaryKind::ByGirlfriends, Attr::Girlfriends, 3, "丙"},
                 {SummaryKind::ByMarriages, Attr::Marriages, 0, "甲"},
                 {SummaryKind::ByAssets, Attr::TotalAssets, 499'999, "甲"},
                 {SummaryKind::ByAssets, Attr::TotalAssets, 500'000, "乙"},
                 {SummaryKind::ByAssets, Attr::TotalAssets, 1'000'000, "丙"},
                 {SummaryKind::ByAssets, Attr::TotalAssets, 5'000'000, "丁"},
                 {1, Attr::TotalAssets, 5'000'000, "甲"}};
    for (const auto& [kind, attribute, amount, line] : cases) {
        workbook.set(Sheet::Summary, 1, {{SummaryCol::Kind, kind}, {SummaryCol::Text, "甲***乙***丙***丁"}});
        set(attribute, amount);
        EXPECT_EQ(OverDataParameter(1).getInfo(), line) << "kind " << kind << " at " << amount;
    }
}

TEST_F(ListingTest, TheLegacyListKeepsItsShapeThroughASave) {
    const auto saved = reloaded()->goldList;
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[2]->id, 24);
    EXPECT_EQ(saved[2]->sheetsID, 4);
    // NaN is unequal to itself, so EXPECT_EQ could not test it. The value has to come back from
    // the save as NaN, not as 0.
    EXPECT_TRUE(std::isnan(saved[2]->value1));
}

}  // namespace
}  // namespace life
