/*
 * Checks the people in a life: how they age, earn, marry, give gifts, talk and are saved. Tests
 * describe a role in the sheets, bring it in with meet() or marry(), move the clock with setDate()
 * and run months through onNextMonth(). Role rows are read when needed, so changing one after the
 * meeting takes effect at once. Relationship values and marriage flags kept on the player are
 * shared state that the members read and change.
 */
#include "framework/calendar/TimeFlow.h"
#include "life/records/ChatParameter.h"
#include "life/records/ChildChatParameter.h"
#include "life/records/GiftParameter.h"
#include "life/records/JobParameter.h"
#include "tests/life/records/RecordTest.h"

namespace life {
namespace {

using runtime::toText;

class CastTest : public RecordTest {
protected:
    // Sets the fallback job, which applies when no job in the man's own list fits his age. With no
    // list at all, this is simply his wage.
    void payTheMan(int wage) {
        workbook.set(Sheet::Jobs, JobId::Fallback, {{JobCol::Name, "船员"}, {JobCol::Wage, wage}});
    }
    /// Gifts 1 to 5 cost 100 to 500.
    void letTheManGive(const char* gifts) {
        for (int row = 1; row <= 5; ++row) {
            workbook.set(Sheet::Gifts, row, {{GiftCol::Name, "礼物" + toText(row)}, {GiftCol::Price, row * 100}});
        }
        // The order of the ids in the list is free, because gifts are ranked by price when one is
        // chosen.
        workbook.set(Sheet::Roles, kMan, {{RoleCol::Gifts, gifts}});
    }
};

TEST_F(CastTest, AFullFriendshipLengthensLife) {
    workbook.set(Sheet::Roles, kMan, {{RoleCol::AgeOffset, 2}});
    fixDraws(0.999);
    const auto man = meet(kMan);
    set(kManRelation, 98);
    man->addGXValue1(1);
    // The first raise only brings 98 to 99, so the bonus starts at 0. Later raises add 5, 4, 3, 2,
    // 2, 1, 1 and 1 years, after which the bonus stays at 19.
    for (const int bonus : {0, 5, 9, 12, 14, 16, 17, 18, 19, 19, 19, 19, 19}) {
        EXPECT_EQ(man->getOverAge(), 79 + bonus) << "raised at the cap " << man->gx100 << " times";
        man->addGXValue1(1);
    }
    setDate(95);
    EXPECT_FALSE(man->isOver());
    // The man is 2 years older than the player, so at 96 he is 98, which is the 79 + 19 reached
    // above.
    setDate(96);
    EXPECT_TRUE(man->isOver());
    EXPECT_FALSE(roleManage().getRoleID(RoleId::Father)->isOver()) << "parents do not die of age";
}

TEST_F(CastTest, AChildAgesFromItsBirthAndAloneLosesItsOwnRelationship) {
    workbook.set(Sheet::Attributes, Attr::OwnRelation, {{AttrCol::Decay, "1-2"}, {AttrCol::Role, RoleId::Child}});
    workbook.set(Sheet::Attributes, Attr::Intelligence, {{AttrCol::Start, 60}});
    setDate(30);
    const auto child = meet(RoleId::Child);
    const auto man = meet(kMan);
    child->setSXValue(Attr::Sex, ChildSex::Daughter);
    setDate(37, 5);
    // Both members gain 10 and live one month, but the decay row is tied to the child's role, so
    // the child drops to 8 and the man keeps 10.
    for (const auto& member : {child, man}) {
        member->addGXValue1(10);
        member->onNextMonth();
    }
    // The sheet's starting value of 60 is not given to a newborn.
    EXPECT_EQ(child->getSXValue(Attr::Intelligence), 0);
    EXPECT_EQ(child->getGXValue1(), 8);
    EXPECT_EQ(man->getSXValue(Attr::OwnRelation), 10);
    EXPECT_EQ(child->getName4(), "女儿(7岁),职业 未知,未婚");

    child->addOver();
    setDate(50);
    // upData() runs 13 years after the death, and the age must still read 7.
    child->upData();
    EXPECT_EQ(child->getName3(), "女儿(7岁)" + framework::TxtColor::getHS("(已离世)"));
}

TEST_F(CastTest, WagesRiseWithAgeInTheFirstJobThatFits) {
    payTheMan(77);
    workbook.set(Sheet::Jobs, 2, {{JobCol::Ages, "0-19"}, {JobCol::YearlyRise, 9}});
    workbook.set(Sheet::Jobs, 3,
                 {{JobCol::Ages, "0-55"}, {JobCol::Wage, 300}, {JobCol::YearlyRise, 20}, {JobCol::LastRiseAge, 40}});
    workbook.set(Sheet::Roles, kMan, {{RoleCol::Jobs, "99,2,3"}});
    const auto man = meet(kMan);
    // Job 99 has no row and is skipped. Job 3 pays 300 + 20 × (age - 23), so 240 at 20 and 640 at
    // 40, where the rise stops. Job 2 comes first in the list and wins until 19 although it pays
    // nothing, and at 56 the fallback wage of 77 takes over.
    for (const auto& [age, wage] : {std::pair{19, 0}, {20, 240}, {23, 300}, {40, 640}, {55, 640}, {56, 77}}) {
        setDate(age);
        EXPECT_EQ(man->getWagesInt(), wage) << "at " << age;
    }
}

TEST_F(CastTest, AHusbandSupportsByWageAndRelationship) {
    payTheMan(10'000);
    workbook.set(Sheet::Roles, kMan, {{RoleCol::SupportFactor, 0.5}, {RoleCol::StarSign, "双鱼座"}});
    const auto husband = marry();
    set(kManRelation, 80);
    setDate(64);
    // The relationship scales the wage: 10000 × 80% = 8000 is the full amount, and the support
    // factor of 0.5 leaves 4000 as his contribution.
    EXPECT_EQ(husband->getMaryWagesInt(), 4000);
    EXPECT_EQ(husband->getOverGold(), 8000);
    EXPECT_EQ(husband->getInfo1(), "小满\r双鱼座\r64\r船员\r10000");
    setDate(65);
    // From 65 the last field shows a pension in place of the wage.
    EXPECT_EQ(husband->getInfo1(), "小满\r双鱼座\r65\r船员\r养老金:800");
}

TEST_F(CastTest, JanuaryBringsAHusbandsRaiseUntilFifty) {
    payTheMan(1000);
    workbook.set(Sheet::Roles, kMan, {{RoleCol::RaiseFactor, 50}});
    const auto husband = marry();
    const auto woman = meet(kWoman);
    husband->addYH(30);
    woman->addYH(30);
    // Dates with a woman are not counted, so she has neither a tally nor an appointment.
    EXPECT_EQ(woman->yh12, 0);
    EXPECT_FALSE(woman->isAppointment());

    set(kManRelation, 72);
    for (const int month : {11, 12}) {
        setDate(48, month);
        husband->onNextMonth();
    }
    set(Attr::FatherRelation, 72);
    meet(RoleId::Child)->addGXValue1(41);
    roleManage().dataInit();
    // The raise is worked out in January from what was gathered over the previous months, so
    // November and December have to run first.
    setDate(49, 1);
    husband->onNextMonth();
    EXPECT_EQ(shown(), Texts{"老公最近格外努力哦!|年薪额外上涨：4015\r当前年薪：5015"});
    EXPECT_TRUE(husband->isAppointment());
    // The yearly tallies are cleared once January has used them. That is why the next score below
    // lacks the 30 for dates.
    EXPECT_EQ(husband->yh12 + husband->gx12, 0);

    setDate(50, 1);
    husband->onNextMonth();
    // At 50 the score is still recorded, but the extra pay stays at 4015 and no second message
    // appears.
    EXPECT_EQ(husband->lgGZ, 4015);
    EXPECT_EQ(husband->xfList, (std::vector{12 + 30 + 50, 12 + 50})) << "intimacy, dates and family";
}

TEST_F(CastTest, DivorceHalvesTheMoneyAndDeathWidows) {
    const auto man = marry();
    EXPECT_EQ(value(Attr::HusbandRole), kMan);
    set(Attr::Money, 1001);
    set(kManRelation, 15);
    man->addNoMary();
    // The half is not rounded, so 1001 leaves 500.5.
    EXPECT_EQ(value(Attr::Money), 500.5);
    EXPECT_EQ(value(Attr::Divorces), 1);
    EXPECT_EQ(value(kManRelation) + value(Attr::Married) + value(Attr::HusbandRole), 0);
    EXPECT_EQ(man->getInfo6(), red("(前夫)"));

    man->addMary();
    man->addOver();
    // Marrying the same man again counts as a second marriage, and his death then replaces the
    // label for a divorced husband with the one for a late husband.
    EXPECT_EQ(value(Attr::Marriages), 2);
    EXPECT_EQ(value(Attr::Married) + value(Attr::HusbandRole), 0);
    EXPECT_FALSE(man->isMary());
    EXPECT_EQ(man->getInfo6(), red("(先夫)") + framework::TxtColor::getHS("(已离世)"));
}

TEST_F(CastTest, TheDeathOfAMarriedChildLeavesThePlayerMarried) {
    marry();
    const auto son = meet(RoleId::Child);
    son->setSXValue(Attr::Sex, ChildSex::Son);
    son->setSXValue(Attr::Married, 1);
    son->addOver();
    // The son carries a married flag of his own. His death must not be taken for the husband's and
    // clear the player's flags.
    EXPECT_EQ(value(Attr::Married), 1);
    EXPECT_EQ(value(Attr::HusbandRole), kMan);
}

TEST_F(CastTest, EventsFollowTheMembersState) {
    workbook.set(Sheet::Events, 9, {{EventCol::Type, EventType::Repeatable}, {EventCol::MarriedRole, kMan}});
    workbook.set(Sheet::Roles, kMan, {{RoleCol::Events, "1-2"}, {RoleCol::SingleEvents, 3}});
    const auto man = meet(kMan);
    EXPECT_EQ(man->getAllEventList(), (IdList{1, 2, 3}));
    man->addMary();
    // Event 3 is for single members and drops out. Event 9 is not named in the role's row; it is
    // found because its own row names this man as the married role.
    EXPECT_EQ(man->getAllEventList(), (IdList{1, 2, 9}));
}

TEST_F(CastTest, TheBetterTheRelationshipTheDearerTheGift) {
    const auto man = meet(kMan);
    const auto given = [&](int relation, int mode = 0) {
        set(kManRelation, relation);
        man->addGiftAward(mode);
        return systemData().myGiftParameter ? systemData().myGiftParameter->id : 0;
    };
    letTheManGive("3,1,5,2,4");
    // Each band starts just above a multiple of ten: 91 earns the dearest gift, while 90 falls to
    // the next one.
    for (const auto& [relation, gift] : {std::pair{91, 5}, {90, 4}, {80, 3}, {70, 2}, {60, 1}}) {
        EXPECT_EQ(given(relation), gift) << "at " << relation;
    }
    fixDraws(0.999);
    // A festival gift goes by the draw, and even the highest draw at a full relationship gives
    // gift 4, not 5.
    EXPECT_EQ(given(100, FriendParameter::kFestivalGift), 4);
    letTheManGive("5,4");
    EXPECT_EQ(given(51), 4) << "a short list";
    letTheManGive("");
    EXPECT_EQ(given(51), 0);

    const auto saved = reloaded()->roleList.back()->getAllGiftList();
    ASSERT_EQ(saved.size(), 5u);
    // Gifts are grouped by kind in order of first arrival. Gift 4 came second and was given three
    // times: at 90, at the festival and from the short list.
    EXPECT_EQ(saved[1]->getStoreItemInfo(), "小满:礼物4x" + red(3));
}

TEST_F(CastTest, AGiftHasOneChanceAMonth) {
    letTheManGive("1,2,3,4,5");
    const auto man = meet(kMan);
    set(kManRelation, 50);
    EXPECT_FALSE(man->addGift());
    set(kManRelation, 51);
    // The chance is 10 in 100, so 0.10 misses and 0.09 hits. The second call in the same month
    // must fail without drawing, or it would use up the 0.09.
    queueDraws({0.5, 0.10, 0.5, 0.09});
    EXPECT_FALSE(man->addGift());
    EXPECT_FALSE(man->addGift());
    man->onNextMonth();
    EXPECT_TRUE(man->addGift());
    EXPECT_EQ(man->giftList.size(), 1u);
}

TEST_F(CastTest, SellingOrUsingAGiftOffendsOnlyAMan) {
    workbook.set(Sheet::Gifts, 1, {{GiftCol::Name, "项链"}, {GiftCol::Price, 999}});
    workbook.set(Sheet::Gifts, 2, {{GiftCol::Kind, GiftKind::Usable}, {GiftCol::Name, "花"}, {GiftCol::Awards, "7-3"}});
    set(kManRelation, 60);
    set(kWomanRelation, 60);
    GiftParameter necklace(1);
    GiftParameter flower(2);
    flower.value1 = 2;
    // A sale brings 80% of the price with the fraction cut off: 999 × 0.8 = 799.2 becomes 799.
    EXPECT_EQ(necklace.getSellString(), "项链价值:799");
    EXPECT_EQ(flower.getSellString(), "花 心情+3");

    // The giver has to be set before onGetAward(), which takes the 5 points from that member's
    // relationship if he is a man.
    systemData().myFriendParameter = meet(kMan);
    necklace.onGetAward();
    systemData().myFriendParameter = meet(kWoman);
    flower.onGetAward();
    EXPECT_EQ(toasts, (Texts{"存款+799", "小满关系-5", " 心情+3"}));
    EXPECT_EQ(value(kManRelation), 55);
    EXPECT_EQ(value(kWomanRelation), 60);
    EXPECT_EQ(flower.value1, 1);
}

TEST_F(CastTest, ChatsFollowTheClockAndTheMonthsCount) {
    // Sheet hours run one ahead of the clock: at 14:30 the row for "15-15" fits and "14-14" is
    // already past.
    const int hour = framework::TimeFlow::getHours() + 1;
    const auto at = [](int only) { return toText(only) + "-" + toText(only); };
    workbook.set(Sheet::Chats, 1, {{ChatCol::Hours, at(hour - 1)}, {ChatCol::FirstLine, "太早"}});
    workbook.set(Sheet::Chats, 2,
                 {{ChatCol::Hours, at(hour)}, {ChatCol::FirstLine, "早"}, {ChatCol::LaterLine, "又是你"}});
    workbook.set(Sheet::Roles, kMan, {{RoleCol::Chats, "1"}});
    const auto man = meet(kMan);
    EXPECT_EQ(man->getChatString(), "");
    workbook.set(Sheet::Roles, kMan, {{RoleCol::Chats, "1,2"}});
    EXPECT_EQ(man->getChatString(), "早");
    // The later line is used from the second chat on.
    EXPECT_EQ(man->getChatString(), "又是你");
}

TEST_F(CastTest, TalkLinesGoByAgeConditionsAndSheet) {
    workbook.set(Sheet::ChildTalk, 1, {{TalkCol::Ages, "0-99"}, {TalkCol::Line, "不用"}});
    workbook.set(Sheet::ChildTalk, 2, {{TalkCol::Used, 1}, {TalkCol::Ages, "0-7"}, {TalkCol::Line, "太小"}});
    workbook.set(
        Sheet::ChildTalk, 3,
        {{TalkCol::Used, 1}, {TalkCol::Ages, "8-9"}, {TalkCol::Line, "第一名"}, {TalkCol::Conditions, "5-90"}});
    workbook.set(Sheet::ChildTalk, 4, {{TalkCol::Used, 1}, {TalkCol::Ages, "8-9"}, {TalkCol::Line, "放学了"}});
    workbook.set(Sheet::ChildTalk, TalkRow::Spoilt, {{TalkCol::Line, "不想上学"}});
    workbook.set(Sheet::HusbandTalk, 1, {{TalkCol::Used, 1}, {TalkCol::Ages, "18-30"}, {TalkCol::Line, "回家吃饭"}});
    const auto child = meet(RoleId::Child);
    child->setSXValue(Attr::Age, 8);
    child->setSXValue(Attr::OwnRelation, 100);
    // Rows are tried in order. Row 1 is not marked as used, row 2 is for younger children and row
    // 3 asks for an intelligence of 90. With a full relationship, an intelligence below 80 brings
    // the spoilt line instead.
    for (const auto& [intelligence, line] : {std::pair{79, "不想上学"}, {80, "放学了"}, {90, "第一名"}}) {
        child->setSXValue(Attr::Intelligence, intelligence);
        EXPECT_EQ(ChildChatParameter::getMsgString(*child), line);
    }
    // The sheet is a static setting, so it must be switched before a line for the husband is
    // requested.
    ChildChatParameter::setSheetsID(Sheet::HusbandTalk);
    EXPECT_EQ(ChildChatParameter::getMaryString(player()), "回家吃饭");
}

TEST_F(CastTest, QuestionsChangeWithMarriage) {
    workbook.set(Sheet::Questions, 1,
                 {{QuestionCol::Question, "问"},
                  {QuestionCol::Answer, "答"},
                  {QuestionCol::MarriedQuestion, "婚后问"},
                  {QuestionCol::MarriedAnswer, "婚后答"}});
    const GirlChatParameter chat(1);
    systemData().selectFriendParameter = meet(kMan);
    EXPECT_EQ(chat.getWenString() + chat.getDaString(), "问答");
    systemData().selectFriendParameter->addMary();
    // The same chat object gives the other texts after the wedding, so the selected member's state
    // is read at each call.
    EXPECT_EQ(chat.getWenString() + chat.getDaString(), "婚后问婚后答");
}

TEST_F(CastTest, AMemberIsSavedWholeAndDamagedEntriesAreDropped) {
    const auto husband = marry();
    husband->lgGZ = 5'000'000'000;
    husband->addAllNumSX(FriendParameter::kCharitySales, 4);
    runtime::Value saved = husband->clone();
    EXPECT_EQ(saved["sxList"]["s35"]["value1"], runtime::Value(1));

    saved.entry("giftList").push(nullptr);
    saved.entry("sxList").set("s7", nullptr);
    FriendParameter loaded;
    loaded.loadData(saved);
    // Comparing with an untouched clone shows that the null gift and the null attribute leave no
    // trace after loading.
    EXPECT_EQ(loaded.clone(), husband->clone());
    EXPECT_EQ(loaded.getName1(), "小满");
    EXPECT_EQ(loaded.lgGZ, 5'000'000'000);
    EXPECT_EQ(loaded.getCharitySales(), 4);
}

}  // namespace
}  // namespace life
