/*
 * Checks the item notation of the sheets, where a cell such as 10-100*11-10 is read by list() into
 * items with an id, a value and optional markers. The same items then serve as conditions and
 * costs in isSXListArray, as awards in addSXListArray, and as lines of text. The fixture gives the
 * player a log of 2 for activity 5 and 120 of experience under 7, which the log and exp markers
 * read.
 */
#include "life/records/WrokParameter.h"
#include "tests/life/records/RecordTest.h"

namespace life {
namespace {

class ListTest : public RecordTest {
protected:
    ListTest() {
        workbook.set(Sheet::Activities, 5, {{ActivityCol::Name, "跑步"}});
        workbook.set(Sheet::Attributes, Attr::Stamina, {{AttrCol::ShortfallHint, "下个月再来"}});
        player().logMonthParameter.wrokIDList[5] = 2;
        player().wrokTypeListArrayID[7] = 120;
    }
};

// The c marker multiplies by another attribute: 2 * the salary of 300 = 600. In the sx cells with
// 3, each year past 40 adds 100, so 45 gives 1000 + 5 * 100 = 1500 and 38 adds nothing. The last
// cell shows that a fraction is dropped.
TEST_F(ListTest, MarkersWorkOutTheValueWhenTheCellIsRead) {
    set(Attr::Salary, 300);
    const struct {
        const char* cell;
        int age;
        double value;
    } cases[] = {{"10-500", 18, 500},
                 {"10-500-f", 18, -500},
                 {"10-2-c-36", 18, 600},
                 {"10-1000-sx-3-100-40", 45, 1500},
                 {"10-1000-sx-3-100-40", 38, 1000},
                 {"10-1000.9-sx-2-100-40", 45, 1000}};
    for (const auto& [cell, age, expected] : cases) {
        // The age must be set before list() runs, since the value is worked out there.
        setDate(age);
        EXPECT_EQ(list(cell).at(0).value, expected) << cell << " at " << age;
    }
}

// Items with < or = compare and take nothing, and f turns a cost into a gain, 300 to 800. Items
// ending in -1 are alternatives: one that holds passes the list at once, taking nothing, so 10-999
// after it does not matter. When none holds, the plain items decide, and a list of alternatives
// alone fails. Empty and malformed cells fail as well.
TEST_F(ListTest, IsTestedInOrderAndTakenOnlyAsAWhole) {
    const struct {
        const char* cell;
        bool passes;
        double moneyLeft;
        const char* message;
    } cases[] = {
        {"11-8*10-100", true, 200, ""},
        {"10-100*11-10*10-500", false, 300, "体力不足！当前:8\r下个月再来"},
        {"11-8*10-500", false, 300, "存款不足！当前:300\r"},
        {"10-500-f", true, 800, ""},
        {"10-301-<", true, 300, ""},
        {"10-300-<", false, 300, ""},
        {"10-300-=", true, 300, ""},
        {"10-299-=", false, 300, ""},
        {"52-7-=", false, 300, "职业条件不足!"},
        {"5-2-log", true, 300, ""},
        {"5-3-log", false, 300, "跑步不足！当前:2"},
        {"7-120-exp", true, 300, ""},
        {"7-121-exp", false, 300, ""},
        {"7-30-<-1*11-30-<-1", true, 300, ""},
        {"7-30-<-1*8-30-<-1", false, 300, ""},
        {"10-100*7-30-<-1", true, 200, ""},
        {"10-100*11-30-<-1*10-999", true, 300, ""},
        {"", false, 300, ""},
        {"10", false, 300, ""},
        {"10-many", false, 300, ""},
    };
    for (const auto& [cell, passes, moneyLeft, message] : cases) {
        SCOPED_TRACE(cell);
        clearScreen();
        set(Attr::Money, 300);
        set(Attr::Stamina, 8);
        // With both flags false the test neither takes nor shows anything; the call below with the
        // defaults does both.
        EXPECT_EQ(player().isSXListArray(list(cell), false, false), passes);
        EXPECT_EQ(value(Attr::Money), 300);
        EXPECT_TRUE(shown().empty());

        EXPECT_EQ(player().isSXListArray(list(cell)), passes);
        EXPECT_EQ(value(Attr::Money), moneyLeft);
        ASSERT_EQ(shown().size(), *message ? 1u : 0u);
        if (*message) {
            EXPECT_TRUE(isShown(message)) << topText();
        }
    }
    EXPECT_FALSE(player().isSXListArray({}));
}

TEST_F(ListTest, ACastMemberIsTestedOnItsOwnAttributesButThePlayersLog) {
    const auto child = meet(RoleId::Child);
    set(Attr::Intelligence, 90);
    // The player's intelligence of 90 must not count for the child.
    EXPECT_FALSE(child->isSXListArray(list("5-1"), false, false));
    EXPECT_TRUE(child->isSXListArray(list("5-2-log*7-100-exp"), false, false));
}

TEST_F(ListTest, AwardsSetAddAndReachTheCastWhileBrokenItemsAreSkipped) {
    const auto man = meet(kMan);
    roleManage().myFriendParameter = meet(RoleId::Child);
    // The role-1 and roleM markers send an item to kMan and to myFriendParameter, so the player's
    // own Married stays 0. A broken item must not stop those after it: the final 8-5-f still
    // lowers Health to 75.
    player().addSXListArray(list("7-20-s*58-1-role-99*junk*8-x-s*35-1-role-1*52-4-roleM*10-1000.9*8-5-f"));
    EXPECT_EQ(value(Attr::Mood), 20);
    EXPECT_EQ(value(Attr::Money), 1000);
    EXPECT_EQ(value(Attr::Health), 75);
    EXPECT_EQ(value(Attr::Married), 0);
    EXPECT_EQ(man->getSXValue(Attr::Married), 1);
    EXPECT_EQ(roleManage().myFriendParameter->getSXValue(Attr::Job), 4);
    EXPECT_EQ(value(Attr::TotalAssets), 1000) << "the change was broadcast";
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ListTest, ConditionLinesAreBlackWhenMetAndRedWhenNot) {
    workbook.set(Sheet::Attributes, Attr::Job, {{AttrCol::Name, "职业"}, {AttrCol::Display, 1}});
    workbook.set(Sheet::Attributes, Attr::Charm, {{AttrCol::Hidden, 1}});
    // With Display at 1 the value of Job is read as an activity's id, so 5 prints as 跑步. A hidden
    // attribute, a value of 0 and an id of 0 give no line.
    const std::pair<const char*, std::string> cases[] = {
        {"7-80*10-12345", black("要心情:80") + "\r" + red("要存款:1万2345") + "\r"},
        {"35-1-<", black("要已婚:否") + "\r"},
        {"35-1", red("要已婚:是") + "\r"},
        {"7-30-<", red("要心情:小与30") + "\r"},
        {"5-3-log", red("要跑步:2/3") + "\r"},
        {"7-100-exp", black("要该行业工作经验:120/100") + "\r"},
        {"52-5-=", red("要职业:跑步") + "\r"},
        {"4-10*7-0*0-5*", ""},
    };
    for (const auto& [cell, text] : cases) EXPECT_EQ(ParameterSheet::getTJSXString(list(cell), "要"), text) << cell;
}

TEST_F(ListTest, AwardTextsCarrySignsAndNoRoundingNoise) {
    workbook.set(Sheet::Attributes, Attr::Job, {{AttrCol::Display, 0}});
    workbook.set(Sheet::Attributes, Attr::Charm, {{AttrCol::Hidden, 1}});
    DataList awards = list("10-500*7-7-f*8-0*52-3*4-1");
    EXPECT_EQ(WrokParameter::getSXListString(awards), " 存款+500 心情-7") << "nor one hidden from conditions";
    // Scales the items in place. As a double, 7 * 0.1 is 0.7000000000000001, which the text must
    // not show.
    DataA::setDataArray2(awards, 0.1);
    EXPECT_EQ(WrokParameter::getSXListString(awards), " 存款+50 心情-0.7");
}

TEST_F(ListTest, TheLogCountsByIdTypeAndIcon) {
    workbook.set(Sheet::Activities, ActivityId::WritingJob,
                 {{ActivityCol::Type, ActivityType::PartTime}, {ActivityCol::Icon, 3}});
    MonthParameter log;
    // An id that was never logged gives false even when asked with 0.
    EXPECT_FALSE(log.isWrokID(5, 0));
    log.addWrok(WrokParameter(5));
    EXPECT_TRUE(log.isRenQi());
    log.addWrok(WrokParameter(ActivityId::WritingJob), 25);
    EXPECT_FALSE(log.isRenQi());
    EXPECT_EQ(log.yhListTypeID[3], 25);
    EXPECT_EQ(log.getWrokTypeList(ActivityType::PartTime), 0) << "at 18";
    // The count depends on the age when it is asked: the same log gives 0 at 18 and 2 at 28.
    setDate(28);
    EXPECT_EQ(log.getWrokTypeList(ActivityType::PartTime), 2);
}

}  // namespace
}  // namespace life
