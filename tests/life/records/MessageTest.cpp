/*
 * Writes message rows into the test workbook, reads them back as records and checks when a message
 * is ready, what text it gives and what it changes in the life. Random draws are pinned to fixed
 * reals, so that a choice of variant or answer order has one expected result. The player, the
 * system data and the sheets are shared between a test and the records, so a cell or attribute has
 * to be set before the call that reads it. Where the diary has to keep a variant, the text is
 * drawn first and the record is added to the diary after it.
 */
#include <set>

#include "life/records/MenuParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/WrokParameter.h"
#include "tests/life/records/RecordTest.h"

namespace life {
namespace {

using namespace MessageCol;

class MessageRecordTest : public RecordTest {
protected:
    // Only the given cells are written, so a second call for the same row keeps the other cells of
    // the first. Tests that need a clean row take a new number.
    std::shared_ptr<MessageParameter> message(int row, Cells cells) {
        workbook.set(Sheet::Messages, row, cells);
        return MessageParameter::getData(row);
    }

    // Runs after the base constructors, when the life is already in play. The test and the system
    // data hold the same record, so a change made through this pointer is seen by the messages.
    const std::shared_ptr<WrokParameter> activity = systemData().myWrokParameter = WrokParameter::getData(1);
};

TEST_F(MessageRecordTest, ReadinessGoesByType) {
    namespace Is = MessageType;
    // The one flag fills both the Family and the Outcome cell, so the marriage rows and the
    // outcome rows can share a column here. Several pairs of cases differ by a single point to pin
    // a limit: with a relation of 40, "40-60" is ready and "41-60" is not.
    const struct {
        int type;
        const char* ages;
        int flag;
        const char* condition;
        const char* range;
        bool ready;
    } cases[] = {
        {Is::Date, "", 0, "7", "0-1", true},
        {Is::PartTime, "", 0, "7", "0-1", true},
        {Is::ByRelation, "", 0, "", "40-60", true},
        {Is::ByRelation, "", 0, "", "41-60", false},
        {Is::QuietConditional, "", 0, "7-80", "", true},
        {Is::QuietConditional, "", 0, "7-81", "", false},
        {Is::Notice, "", 0, "7", "0-79", false},
        {Is::ByMarriageAndAge, "1-2", 1, "7", "80-90", true},
        {Is::ByMarriageAndAge, "18-20", 0, "", "", true},
        {Is::ByMarriageAndAge, "18-20", 1, "", "", false},
        {Is::ByMarriageAndAge, "", 0, "", "", false},
        {Is::ByOutcome, "18-20", 0, "", "", true},
        {Is::ByOutcome, "18-20", 1, "", "", false},
        {Is::DiaryOnly, "", 0, "", "", true},
        {Is::AttributeDecay, "", 0, "", "", false},
    };
    systemData().myFriendParameter = meet(kMan);
    set(kManRelation, 40);
    int row = 0;
    for (const auto& [type, ages, flag, condition, range, ready] : cases) {
        // A new row for every case keeps the cells of one case out of the next.
        const auto tested = message(++row, {{Type, type},
                                            {Ages, ages},
                                            {Family, flag},
                                            {Outcome, flag},
                                            {Condition, condition},
                                            {MessageCol::Range, range}});
        EXPECT_EQ(tested->isReady(), ready) << "case " << row;
    }
    EXPECT_TRUE(MessageParameter(999).isReady()) << "a row that the sheet lacks is an empty plain message";
    // Even the cases that were not ready opened no window. This has to stand before the
    // Conditional message below, which does open one.
    EXPECT_TRUE(shown().empty());

    // The condition is now measured on the child and not on the player: the player has 50 where 10
    // is asked, yet the message is refused and the text reports 0.
    activity->myFriend = meet(RoleId::Child);
    set(Attr::Intelligence, 50);
    EXPECT_FALSE(message(++row, {{Type, Is::Conditional}, {Condition, "5-10"}})->isReady());
    EXPECT_TRUE(isShown("智力不足！当前:0"));
}

TEST_F(MessageRecordTest, TheDiaryKeepsTheVariantThatWasShown) {
    const auto shownMessage = message(1, {{Text, "一***二***三"}, {MessageCol::Diary, 1}});
    // A draw of 0.5 among three variants falls on the second.
    fixDraws(0.5);
    EXPECT_EQ(shownMessage->getRandomInfoString(), "二");
    player().addRiJi(shownMessage);
    // A draw of 0 would give the first variant, so the second can only come from what the diary
    // stored.
    fixDraws(0);
    EXPECT_EQ(reloaded()->allRiJiList.back()->getTimeInfoString(), "  [18岁1月]  二");
}

TEST_F(MessageRecordTest, ADrawTakesAVariantThatTheLastTwoYearsOfTheDiaryHaveNotShown) {
    message(1, {{Text, "一***二***三"}, {MessageCol::Diary, 1}});
    const auto other = message(2, {{Text, "别的"}, {MessageCol::Diary, 1}});
    // The month is set first because it dates the diary entry. The record is fetched again for
    // each showing, and its text is drawn before it is added.
    const auto showAt = [this](int months) {
        player().months = months;
        const auto shownMessage = MessageParameter::getData(1);
        std::string text = shownMessage->getRandomInfoString();
        player().addRiJi(shownMessage);
        return text;
    };
    for (const double draw : {0.0, 0.5, 0.99}) {
        player().allRiJiList.clear();
        player().months = 9;
        // An entry of another row opens the diary and must not disturb the search for the variants
        // of row 1.
        player().addRiJi(other);
        fixDraws(draw);
        // Month 34 is exactly 24 months after month 10, so the variant of month 10 is still held
        // back and only the third is left. The braces run the calls from left to right, which the
        // dates rely on.
        const Texts shown = {showAt(10), showAt(20), showAt(34)};
        EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 3U) << "draw " << draw;
    }

    // All three in two years: the one shown longest ago comes again, and then the next.
    player().allRiJiList.clear();
    fixDraws(0.99);
    // A draw of 0.99 takes the last free variant: the third of three, then the second of the two
    // left, then the first.
    const Texts first = {showAt(10), showAt(11), showAt(12)};
    EXPECT_EQ(first, (Texts{"三", "二", "一"}));
    EXPECT_EQ((Texts{showAt(13), showAt(14), showAt(15)}), first);
    // Twenty-four months after 15 the third is still held back; those of 13 and 14 are free again.
    EXPECT_EQ(showAt(39), "三");
    // At month 40 the first variant, shown at 15, is 25 months old and free again, while the third
    // was shown a month ago. The first and second have both been shown twice, and 0.99 takes the
    // later of them.
    EXPECT_EQ(showAt(40), "二");
    EXPECT_EQ(diary().back(), "二");
}

TEST_F(MessageRecordTest, OfTheFreeVariantsADrawTakesOneThatTheLifeHasShownLeast) {
    message(1, {{Text, "一***二***三"}, {MessageCol::Diary, 1}});
    Texts shown;
    fixDraws(0);
    // Every draw is years after the last, so all three are free each time; the first free one would always win.
    for (const int months : {10, 40, 70, 100, 130, 160}) {
        player().months = months;
        const auto entry = MessageParameter::getData(1);
        shown.push_back(entry->getRandomInfoString());
        player().addRiJi(entry);
    }
    // After month 10 the counts are 1, 0, 0, so the draw of 0 takes the second variant, then the
    // third. At month 100 all stand at 1 and the first comes again.
    EXPECT_EQ(shown, (Texts{"一", "二", "三", "一", "二", "三"}));

    // The counts are the diary's own, so a life that comes back from its slot goes on from them.
    EXPECT_EQ(reloaded()->allRiJiList.timesShown(1, 3), (std::vector<int>{2, 2, 2}));
    // Clearing the list has to reset the counts along with the entries.
    player().allRiJiList.clear();
    EXPECT_EQ(player().allRiJiList.timesShown(1, 3), (std::vector<int>{0, 0, 0}));
}

TEST_F(MessageRecordTest, ThisMonthsDiaryIsFoundWhereverItStands) {
    int row = 0;
    const auto line = [&](const char* text) {
        const auto entry = message(++row, {{Text, text}, {MessageCol::Diary, 1}});
        fixDraws(0);
        entry->getRandomInfoString();
        player().addRiJi(entry);
    };
    // The months run 5, 3, 5, so an entry of another month stands between the two that are wanted.
    // A search that stopped at the first other month would lose one of them.
    player().months = 5;
    line("五月");
    player().months = 3;
    line("又回到三月");
    player().months = 5;
    line("五月再一行");
    Texts found;
    for (const auto& entry : player().getRiJiArray()) found.push_back(entry->getInfoString());
    EXPECT_EQ(found, (Texts{"五月", "五月再一行"}));
}

TEST_F(MessageRecordTest, DatesAndPayDaysHaveTheirOwnDiaryLines) {
    const auto date = message(1, {{Type, MessageType::Date}, {Name, "海边"}, {MessageCol::Diary, 1}});
    date->friendID = kMan;
    const auto payDay = message(MessageId::Salary, {{MessageCol::Diary, "发工资"}});
    // The fraction of 5000.9 is dropped in the line, and the third field is appended as it is
    // written.
    payDay->awardList = {{Attr::Money, 5000.9, "+奖金500"}};
    for (const auto& entry : {date, payDay}) player().addRiJi(entry);
    // Loads the life from its own saved form, so the lines are built from what the diary stores.
    player().loadData(player().clone());
    EXPECT_EQ(diary(), (Texts{"与小满在海边约会!", "发工资\r存款+5000+奖金500"}));
}

TEST_F(MessageRecordTest, TheActivityColoursTheText) {
    const auto partTime = message(1, {{Type, MessageType::PartTime}, {Text, "不错"}, {OtherText, "太少"}});
    // An award of 100 still gives the other text, and 101 is the first to give the main one.
    activity->goldAward = 100;
    EXPECT_EQ(partTime->getRandomInfoString(), "太少");
    activity->goldAward = 101;
    EXPECT_EQ(partTime->getRandomInfoString(), "不错");

    activity->awardArray = list("10-500");
    EXPECT_EQ(message(2, {{Type, MessageType::ByOutcome}, {Text, "赢了"}})->getRandomInfoString(),
              "赢了" + red("增加存款:500") + "\r");

    workbook.set(Sheet::Activities, activity->id, {{ActivityCol::Skill, Attr::Mood}});
    set(Attr::Mood, 100);
    // Mood stands at 100, its cap in the test workbook, and the message changes to its other text.
    EXPECT_EQ(message(3, {{Text, "上课"}, {OtherText, "毕业"}})->getRandomInfoString(), "毕业");
}

TEST_F(MessageRecordTest, TheSupportMessagePaysTheSupport) {
    workbook.set(Sheet::Jobs, JobId::Fallback, {{JobCol::Wage, 10'000}});
    workbook.set(Sheet::Roles, kMan, {{RoleCol::SupportFactor, 0.5}});
    systemData().myFriendParameter = marry();
    set(kManRelation, 80);
    const auto support = message(MessageId::HusbandSupport, {{Text, "家用:"}});
    // The wage of 10000 times the factor 0.5 times the relation of 80 percent gives 4000. Drawing
    // the text also pays the money, so it is called once, and the plain getter after it repeats
    // the text without paying again.
    EXPECT_EQ(support->getRandomInfoString(), "家用:4000");
    EXPECT_EQ(support->getInfoString(), "家用:4000");
    EXPECT_EQ(value(Attr::Money), 4000);
    EXPECT_EQ(value(Attr::HusbandSupport), 4000);
}

TEST_F(MessageRecordTest, TheClosingMessageClosesTheBusiness) {
    workbook.set(Sheet::Activities, 132, {{ActivityCol::Name, "花店"}, {ActivityCol::Costs, "11-5*10-500"}});
    setDate(50);
    player().wrokID = 132;
    player().wrokIDType = WorkKind::Owner;
    player().wrokTypeListArrayID[132] = 700;
    // Drawing the text is what closes the business. The 700 kept for activity 132 falls by 500 to
    // 200, the player receives 400, and the current work is reset.
    EXPECT_EQ(message(MessageId::BusinessClosed, {{Text, "关门了"}})->getRandomInfoString(),
              "花店关门了\r获得存款:400");
    EXPECT_EQ(value(Attr::Money), 400);
    EXPECT_EQ(player().wrokTypeListArrayID[132], 200);
    EXPECT_EQ(player().wrokID, 0);
    EXPECT_EQ(player().wrokIDType, WorkKind::Employee);
}

TEST_F(MessageRecordTest, TheLeastLikedFriendIsNamedIfThereIsOne) {
    const auto gossip = message(MessageId::LeastLikedFriend, {{Text, "说了闲话"}});
    EXPECT_EQ(gossip->getRandomInfoString(), "说了闲话");
    meet(kMan)->addGXValue1(5);
    meet(kWoman);
    // The man has 5 points and the woman none, so she is the one named, in front of the text.
    EXPECT_EQ(gossip->getRandomInfoString(), "许柚说了闲话");
}

TEST_F(MessageRecordTest, QuestionsAreShuffledAndFollowUpsGrowWithTheRelationship) {
    const auto asked = message(1, {{Options, "对***错"}, {FollowUp, 2}, {FollowUpChance, 10}});
    fixDraws(0);
    // The right answer is written first in the cell. The draw of 0 moves it to B, and the index of
    // the choice counts from 0, so 1 is right.
    EXPECT_EQ(asked->getABString(), "A:错\r\rB:对");
    EXPECT_TRUE(asked->isSelectOK(1));

    workbook.set(Sheet::Menus, 33, {{MenuCol::Relation, kManRelation}});
    // The relationship is found through the menu in play, whose row names the man's attribute.
    systemData().myMenuParameter = MenuParameter::getData(33);
    // The chance passes this draw between a relation of 41 and one of 42.
    fixDraws(0.305);
    set(kManRelation, 41);
    EXPECT_FALSE(asked->isEvent());
    set(kManRelation, 42);
    EXPECT_TRUE(asked->isEvent());
}

}  // namespace
}  // namespace life
