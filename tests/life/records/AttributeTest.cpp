/*
 * Checks how sheet cells are converted and how attribute values change, decay and end a life. A
 * test writes sheet rows into the workbook, acts on a row object or on the player, then compares
 * values, toasts, diary lines and sound cues. The rows have to be in place before the step that
 * reads them. Both suite names are aliases of one fixture, so they share its helpers.
 */
#include "life/records/ConfigParameter.h"
#include "life/records/SXParameter.h"
#include "tests/life/records/RecordTest.h"

namespace life {
namespace {

using SheetTest = RecordTest;
using AttributeTest = RecordTest;

TEST_F(SheetTest, CellsConvertAndMissingOnesReadAsEmpty) {
    workbook.set(Sheet::Config, 0, {{ConfigCol::Name, "标题"}});
    // The text "3.7" reads as 3 when an int is asked for, and the id list drops blank, non-numeric
    // and negative parts, leaving 4 and 9. Length counts characters, so two Chinese characters
    // give 2, not their UTF-8 byte count. 5e9 would not fit in 32 bits.
    workbook.set(Sheet::Config, 6, {{1, "3.7"}, {2, 0.5}, {3, "4,,x,-2,9"}, {4, "文字"}, {5, 5e9}});
    const ConfigParameter row(6);
    EXPECT_EQ(row.getSheetInt(1), 3);
    EXPECT_EQ(row.getSheetNumber(1), 3.7);
    EXPECT_EQ(row.getSheetString(2), "0.5");
    EXPECT_EQ(row.getIDList(), (IdList{4, 9}));
    EXPECT_EQ(row.getSheetInt(4), 0);
    EXPECT_EQ(row.getSheetLength(4), 2);
    EXPECT_EQ(row.getSheetMoney(5), 5'000'000'000);
    EXPECT_TRUE(row.isSheetNull(40));
    // Row 0 does hold a name, yet it reads as empty just like a negative or absent row.
    for (const int outside : {0, -1, 999}) EXPECT_EQ(ConfigParameter(outside).getName1(), "");
}

TEST_F(SheetTest, OnlyATwoPartRangeLimitsTheAge) {
    const struct {
        const char* ages;
        int age;
        bool passes;
    } cases[] = {{"18-22", 17, false}, {"18-22", 18, true}, {"18-22", 22, true}, {"18-22", 23, false},
                 {"18", 5, true},      {"", 5, true},       {"1-2-3", 50, true}};
    for (const auto& [ages, age, passes] : cases) {
        workbook.set(Sheet::Menus, 1, {{MenuCol::Ages, ages}});
        setDate(age);
        EXPECT_EQ(ParameterSheet(Sheet::Menus, 1).isAge(), passes) << ages << " at " << age;
    }
    // Both bounds are inclusive. The two toasts come from ages 17 and 23; a malformed range passes
    // without one.
    EXPECT_EQ(toasts, Texts(2, "超出年龄范围18-22"));
}

TEST_F(SheetTest, AChanceOfNoneNeverPassesExceptUnderTheDebugSwitch) {
    // A draw of 0.999 stands for 99.9, which beats 99 but not 100. The lowest draw, 0, must still
    // fail a chance of 0.
    fixDraws(0.999);
    EXPECT_TRUE(ParameterSheet::isRate100(100));
    EXPECT_FALSE(ParameterSheet::isRate100(99));
    fixDraws(0);
    EXPECT_FALSE(ParameterSheet::isRate100(0));
    systemData().isRate100 = 1;
    EXPECT_TRUE(ParameterSheet::isRate100(0));
}

TEST_F(AttributeTest, StaysBetweenZeroAndItsCap) {
    set(Attr::Mood, 95);
    player().addSX(Attr::Mood, 10, true);
    EXPECT_EQ(value(Attr::Mood), 100);
    player().addSX(Attr::Mood, -200, true);
    EXPECT_EQ(value(Attr::Mood), 0);
    // The toast reports the requested change, not the applied one: 95 + 10 stops at 100 but still
    // shows +10.
    EXPECT_EQ(toasts, (Texts{"心情+10", "心情-200"}));

    player().addSX(Attr::Money, 30'000'000'000);
    EXPECT_EQ(reloaded()->getSXValue(Attr::Money), 30'000'000'000);
    EXPECT_EQ(player().getSXParameter(Attr::Money).getName3(), red(" 300亿"));
}

TEST_F(AttributeTest, StaminaCapFollowsThePerkAndAge) {
    workbook.set(Sheet::Attributes, Attr::Stamina, {{AttrCol::Cap, 100}});
    set(Attr::PerkStamina, 1);
    player().ageTL = 10;
    // The cap is worked out from the perk and ageTL, so both are set before init(), which fills
    // stamina to 105 instead of the sheet's 100.
    player().getSXParameter(Attr::Stamina).init();
    EXPECT_EQ(value(Attr::Stamina), 105);
    player().addSX(Attr::Stamina, 50);
    EXPECT_EQ(value(Attr::Stamina), 105);
}

TEST_F(AttributeTest, GrowthPaysThePlayerALimitedNumberOfBonuses) {
    workbook.set(Sheet::Attributes, Attr::Intelligence,
                 {{AttrCol::BonusStep, 100}, {AttrCol::BonusAward, "10-5"}, {AttrCol::BonusLimit, 2}});
    const auto child = meet(RoleId::Child);
    child->setSXValue(Attr::Intelligence, 500);
    // The second number is the player's total so far. The child's gains add up to 100, 150, 250
    // and 1250: exactly one step pays nothing, passing 100 and 200 pays 5 each time, and the limit
    // of 2 stops the rest. The starting 500 does not count as growth.
    for (const auto& [gain, paid] : {std::pair{100, 0}, {50, 5}, {100, 10}, {1000, 10}}) {
        child->addSX(Attr::Intelligence, gain);
        EXPECT_EQ(value(Attr::Money), paid) << "after a gain of " << gain;
    }
}

TEST_F(AttributeTest, ADecayingOneLosesEveryMonthUntilItIsGone) {
    workbook.set(Sheet::Attributes, Attr::Charm, {{AttrCol::Kind, AttrKind::Decaying}, {AttrCol::Decay, "2-1"}});
    workbook.set(Sheet::Messages, MessageId::AttributeDecayed,
                 {{MessageCol::Type, MessageType::AttributeDecay}, {MessageCol::Text, "下降了"}});
    set(Attr::Charm, 3);
    // The first month passes without loss, then 1 goes monthly. The fifth month finds 0 and writes
    // no diary line, hence three entries.
    for (const int expected : {3, 2, 1, 0, 0}) {
        player().onNextMonth();
        EXPECT_EQ(value(Attr::Charm), expected);
    }
    EXPECT_EQ(diary(), Texts(3, "颜值下降了"));
}

TEST_F(AttributeTest, ARelationshipFadesOnlyWhileItsMemberLivesAndIsNeglected) {
    workbook.set(Sheet::Attributes, kManRelation, {{AttrCol::Decay, "3-5"}});
    workbook.set(Sheet::Messages, MessageId::RelationDecayed,
                 {{MessageCol::Type, MessageType::RelationDecay}, {MessageCol::Text, "疏远了"}});
    const auto after = [](int months) {
        while (months-- > 0) player().onNextMonth();
        return value(kManRelation);
    };
    set(kManRelation, 50);
    EXPECT_EQ(after(4), 50) << "not met yet";

    const auto man = meet(kMan);
    man->addGXValue1(1);
    EXPECT_EQ(after(2), 51);
    EXPECT_EQ(after(1), 46);
    EXPECT_EQ(after(2), 46);
    man->addGXValue1(1);
    // Without the gain, the third month since the last loss would have taken 5 here.
    EXPECT_EQ(after(2), 47) << "a gain starts the period again";
    EXPECT_EQ(after(1), 42);
    man->addOver();
    EXPECT_EQ(after(6), 42);
    EXPECT_EQ(diary(), Texts(2, "小满疏远了"));
}

TEST_F(AttributeTest, OnlyAVitalOneBelowOneEndsTheLife) {
    set(Attr::Health, 1);
    EXPECT_FALSE(player().getSXParameter(Attr::Health).onOverSX());
    EXPECT_FALSE(player().getSXParameter(Attr::Money).onOverSX());
    set(Attr::Health, 0.5);
    // The threshold is 1, not 0, so a fraction left over is already fatal.
    EXPECT_TRUE(player().getSXParameter(Attr::Health).onOverSX());
    EXPECT_TRUE(roleManage().isOver);
    EXPECT_EQ(roleManage().roleOverString, "积劳成疾");
}

TEST_F(AttributeTest, ChangesHaveTheirSoundsAndCouponsCountForTheInstall) {
    clearScreen();
    player().addSX(Attr::Money, 5);
    player().addSX(Attr::Money, -1);
    player().addSX(Attr::Mood, 1);
    player().addSX(Attr::Mood, -1);
    player().addSX(Attr::Coupons, 2);
    musicData().sodType = MusicData::kSilentPayments;
    player().addSX(Attr::Money, -1);
    // The last payment runs under the silent setting and must not add a second "cash".
    EXPECT_EQ(cues, (Texts{"money", "cash", "finish"}));
    EXPECT_EQ(userData().cash, 2);
}

}  // namespace
}  // namespace life
