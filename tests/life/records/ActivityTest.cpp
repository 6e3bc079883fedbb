/*
 * Tests the activities a player can choose, each a row of a sheet with costs, requirements, awards
 * and a type. A test writes the row, loads it and runs it as the engine does: isTJReady judges it,
 * and addUserSX applies it only if that allows. Lists in cells are text, with "*" between entries
 * and "-" between an attribute's number and its amount. Outcomes are read from the attributes,
 * toasts, dialogs and texts of the row.
 */
#include "life/records/MenuParameter.h"
#include "life/records/PartTimePay.h"
#include "life/records/WrokParameter.h"
#include "tests/life/records/RecordTest.h"

namespace life {
namespace {

using namespace ActivityCol;

class ActivityTest : public RecordTest {
protected:
    static constexpr int kRow = 60;

    std::shared_ptr<WrokParameter> activity(int type, Cells cells, int row = kRow) {
        // Type and name are written first, so the cells of a test can replace them. The row is
        // loaded last, once it is complete.
        workbook.set(Sheet::Activities, row, {{Type, type}, {Name, "活动"}});
        workbook.set(Sheet::Activities, row, cells);
        return WrokParameter::getData(row);
    }
    /// What the engine does once the player has confirmed.
    static bool run(const std::shared_ptr<WrokParameter>& confirmed, int answer = Answer::Ok) {
        // Both the chosen and the running activity point to the same one, and the dialog's answer
        // is set before the check, which may depend on it.
        systemData().myWrokParameter = systemData().myWrokParameterIng = confirmed;
        YesNoDialog::setOkID(answer);
        if (!confirmed->isTJReady()) return false;
        confirmed->addUserSX();
        return true;
    }
    // The pay as the text that a toast shows, so that amounts, signs and order are compared
    // together.
    static std::string pay(int job) { return WrokParameter::getSXListString(partTimePay(job)); }
};

TEST_F(ActivityTest, RefusalsComeInOrderAndTakeNothing) {
    const auto study =
        activity(ActivityType::Plain,
                 {{Ages, "20-30"}, {Requirements, "5-10"}, {Costs, "11-5*10-100"}, {RunLimit, 1}, {Awards, "7-3"}});
    // Each refusal hides the next: age, then requirement, then cost, then the number of runs. The
    // test lifts them one at a time.
    EXPECT_FALSE(run(study));
    setDate(20);
    EXPECT_FALSE(run(study));
    EXPECT_TRUE(isShown("智力不足"));
    set(Attr::Intelligence, 10);
    EXPECT_FALSE(run(study));
    EXPECT_TRUE(isShown("存款不足"));
    // Stamina would have covered its part of the cost, but nothing is taken unless the whole cost
    // can be paid.
    EXPECT_EQ(value(Attr::Stamina), 50);

    set(Attr::Money, 250);
    EXPECT_TRUE(run(study));
    EXPECT_FALSE(run(study));
    EXPECT_EQ(toasts, (Texts{"超出年龄范围20-30", " 心情+3", "活动只能做次数：1"}));
    // 50 - 5 = 45 and 250 - 100 = 150. The required intelligence is only compared, so it stays at
    // 10.
    EXPECT_EQ(value(Attr::Stamina), 45);
    EXPECT_EQ(value(Attr::Money), 150);
    EXPECT_EQ(value(Attr::Intelligence), 10);
    EXPECT_EQ(player().getItemData(kRow)->price, 100);
}

TEST_F(ActivityTest, ACastMembersActivityIsPaidByThePlayerAndChainsForThatMember) {
    activity(ActivityType::Plain, {{Name, "后续"}, {Awards, "6-1"}}, kRow + 1);
    const auto lesson =
        activity(ActivityType::Plain,
                 {{Costs, "11-5"}, {Awards, "5-s-36-2"}, {Result, ActivityResult::Chain}, {FollowUp, kRow + 1}});
    set(Attr::Salary, 3.9);
    const auto child = lesson->myFriend = meet(RoleId::Child);
    EXPECT_TRUE(run(lesson));
    // Confirms the follow-up, which has to be carried out for the same cast member as the first
    // activity.
    dialog()->onOK();
    // The award is tied to the salary: 3.9 × 2 = 7.8, cut to 7. The player pays the stamina, but
    // the points go to the child.
    EXPECT_EQ(child->getSXValue(Attr::Intelligence), 7);
    EXPECT_EQ(child->getSXValue(Attr::EmotionalIntelligence), 1) << "an activity with no costs is free";
    EXPECT_EQ(value(Attr::Intelligence), 0);
    EXPECT_EQ(value(Attr::Stamina), 45);
}

// A child's wedding asks things of the child, and gives to the child; the story's own flags are not shown.
TEST_F(ActivityTest, AConfirmationJudgesItsLinesOnWhomItIsFor) {
    constexpr int kFlag = 171;
    // Hidden attributes get no line in the confirmation, so the award for this flag must not show
    // below.
    workbook.set(Sheet::Attributes, kFlag, {{AttrCol::Name, "开过花店"}, {AttrCol::Hidden, 1}});
    const auto wedding = activity(
        ActivityType::Plain, {{Requirements, "51-100*50-80"}, {Awards, "35-1*50-5*171-1"}, {ActivityCol::Text, "。"}});
    const auto daughter = meet(RoleId::Child);
    daughter->setSXValue(Attr::WishToMarry, 100);
    daughter->setSXValue(Attr::OwnRelation, 85);
    set(Attr::Married, 1);

    wedding->myFriend = daughter;
    // Red marks a figure that the person's value does not reach, in award lines too. The
    // daughter's 85 covers both 80 and 5, while married is red for her; for the player, who is
    // married but has no such relation, the colours are the other way round.
    EXPECT_EQ(wedding->getMessage1(), black("要求属性51:100") + "\r" + black("要求属性50:80") + "\r" + "\r" +
                                          red("增加已婚:1") + "\r" + black("增加属性50:5") + "。");
    wedding->myFriend = nullptr;
    EXPECT_EQ(wedding->getMessage1(), red("要求属性51:100") + "\r" + red("要求属性50:80") + "\r" + "\r" +
                                          black("增加已婚:1") + "\r" + red("增加属性50:5") + "。");
}

TEST_F(ActivityTest, ADateNeedsTheFriendsTimeAndAMarriedPlayersConsent) {
    const auto date = activity(ActivityType::Date, {{Costs, "11-10*10-100"}, {Icon, DateKind::Long}});
    const auto man = systemData().myFriendParameter = meet(kMan);
    player().gameModel = GameMode::HighSociety;
    set(Attr::Money, 2000);
    // The friend agrees when the draw is below 0.8, so 0.8 itself is still a refusal.
    fixDraws(0.8);
    EXPECT_FALSE(run(date));
    EXPECT_EQ(shown(), Texts{"今天没空呢。改天好吗？"});
    fixDraws(0.79);
    EXPECT_TRUE(run(date));
    // The sheet's price of 100 is charged fivefold for this kind of date in this mode: 2000 - 500
    // = 1500.
    EXPECT_EQ(value(Attr::Money), 1500);
    EXPECT_EQ(man->appointment, 1);

    workbook.addFriend(2, "温叙", RoleSex::Male, 28);
    meet(2)->addMary();
    roleManage().dataInit();
    // The draw would still succeed; being married now raises a question first, and until it is
    // answered nothing is paid.
    EXPECT_FALSE(run(date));
    EXPECT_TRUE(isShown("是否继续约会?"));
    EXPECT_EQ(value(Attr::Money), 1500);
}

TEST_F(ActivityTest, AGiftRaisesTheMenusRelationshipAndIsCappedByAge) {
    workbook.set(Sheet::Menus, 31, {{MenuCol::Relation, Attr::FatherRelation}});
    // The gift finds the relationship to raise through the current menu, so the menu has to be set
    // before the gift is used.
    systemData().myMenuParameter = MenuParameter::getData(31);
    const auto gift = activity(ActivityType::Gift, {{Amount, 8}, {Awards, "10-999"}});
    activity(ActivityType::Gift, {}, kRow + 1);
    const auto shop = activity(ActivityType::SubMenu, {{FollowUp, "60-61-999"}, {Factor, "20-21"}}, kRow + 2);
    EXPECT_EQ(gift->getItemInfo(), "活动" + red("(关系度+8)"));
    run(gift);
    EXPECT_EQ(value(Attr::FatherRelation), 58);
    // The row's award of 999 money is not paid; a gift gives only its amount to the relationship,
    // 50 + 8 = 58.
    EXPECT_EQ(value(Attr::Money), 0);

    const auto listed = shop->getMenuList();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->id, kRow + 1);
    EXPECT_EQ(listed[1]->id, 999) << "a row that the sheet lacks is listed, empty, in its place";
    EXPECT_EQ(listed[1]->getName1(), "");
    EXPECT_EQ(listed[2]->id, kRow) << "the used-up gift comes last";
    // The ids in the shop's own cell are passed on to the activities it lists.
    EXPECT_EQ(listed[2]->getMenuListID(), (IdList{20, 21}));

    // The allowed number rises at 29 and again at 39. The gift used at the start blocks until 28,
    // and the one used at 29 blocks until 38.
    for (const int lastAge : {28, 38}) {
        setDate(lastAge);
        EXPECT_TRUE(gift->isNumOver());
        setDate(lastAge + 1);
        EXPECT_FALSE(gift->isNumOver());
        run(gift);
    }
}

TEST_F(ActivityTest, TheChanceOfWinningFallsWithAge) {
    const auto game = activity(ActivityType::GameOfChance, {{Skill, Attr::Talent}});
    const struct {
        int age;
        int skill;
        int percent;
    } cases[] = {{23, 0, 90}, {24, 60, 46}, {40, 100, 10}};
    for (const auto& [age, skill, percent] : cases) {
        setDate(age);
        set(Attr::Talent, skill);
        // Draws just below and just above the chance pin it down: for 46 percent, 0.459 wins and
        // 0.461 loses.
        fixDraws((percent - 0.1) / 100);
        EXPECT_TRUE(game->isGetGold()) << age;
        fixDraws((percent + 0.1) / 100);
        EXPECT_FALSE(game->isGetGold()) << age;
    }
}

TEST_F(ActivityTest, ASecondGameOfChanceInAMonthCostsButNeverWins) {
    const auto game = activity(ActivityType::GameOfChance, {{Skill, Attr::Talent}, {Costs, "11-5"}, {Awards, "10-1"}});
    set(Attr::Talent, 50);
    set(Attr::PerkLuck, 1);
    // The same draw serves both runs, so the second loss comes from the month's limit and not from
    // chance.
    fixDraws(0.5);
    run(game);
    EXPECT_EQ(game->ok, 1);
    EXPECT_EQ(game->goldAward, 6250);
    run(game);
    EXPECT_EQ(game->ok, 0);
    EXPECT_EQ(value(Attr::Money), 6250);
    // Each run costs 5 stamina, the losing one too: 50 - 5 - 5 = 40.
    EXPECT_EQ(value(Attr::Stamina), 40);
}

TEST_F(ActivityTest, PartTimeJobsPayByTheirFormulas) {
    const struct {
        int job;
        const char* attributes;
        const char* pay;
    } cases[] = {
        {ActivityId::TutorJob, "21-30-s", " 存款+150"},
        {ActivityId::ModelJob, "4-95-s", " 存款+1000"},
        {ActivityId::ModelJob, "4-80-s", " 存款-500"},
        {ActivityId::GuideJob, "16-30-s", " 存款+150 属性16+1"},
        {ActivityId::GuideJob, "16-201-s", " 存款+1000 属性16+1"},
        {ActivityId::WritingJob, "13-501-s", " 存款+5000 属性13+2"},
        {ActivityId::DrawingJob, "12-599-s", " 存款+5990 属性12+2"},
        {ActivityId::DrawingJob, "12-601-s", " 存款+6000 属性12+2"},
        {ActivityId::WitsJob, "6-10-s*5-20-s*16-30-s", " 存款+160"},
        {ActivityId::FameJob, "4-25-s*14-15-s", " 人气+1000 存款+10"},
        {ActivityId::FameJob, "9-259999-s*85-40-s", " 人气+850 存款+2608"},
        {ActivityId::FameJob, "9-2000000-s", " 人气+400 存款+20004"},
        {ActivityId::FameJob, "79-1-s", " 人气+600 存款+20006"},
        {ActivityId::FameJob, "3-45-s", " 人气+600 存款+8876"},
        {14, "", ""},
    };
    for (const auto& [job, attributes, expected] : cases) {
        // Attributes set by one case stay for the next, so the order of the table matters, above
        // all for the fame job, which reads several of them. Guide pay is 5 for each point up to
        // 1000, so 201 points would give 1005 and pay 1000; drawing pays 10 for each point up to
        // 6000.
        for (const DataA& item : list(attributes)) set(item.id, item.wholeValue());
        EXPECT_EQ(pay(job), expected) << "job " << job << " after " << attributes;
    }

    // The tutor's attribute is still 30 from the table, hence 150. The "f" turns the mood award
    // into a loss, and both parts share one toast.
    const auto tutoring = activity(ActivityType::PartTime, {{Awards, "7-1-f"}}, ActivityId::TutorJob);
    run(tutoring);
    EXPECT_EQ(toasts, Texts{" 心情-1 存款+150"});
}

TEST_F(ActivityTest, AJobIsTakenWorkedOvertimeAndQuit) {
    workbook.set(Sheet::Salaries, 1, {{SalaryCol::Base, 3000}});
    workbook.set(Sheet::Messages, MessageId::Resigned, {{MessageCol::Name, "辞职"}, {MessageCol::Text, "再见"}});
    activity(ActivityType::Single, {}, ActivityId::Overtime);
    const auto job = activity(ActivityType::Job, {{SalaryScale, 1}, {Costs, "11-30"}, {FollowUp, 999}});
    set(Attr::HomeFactor, 1);
    // Takes the job directly, without the questions that run would ask.
    job->addUserSX();
    EXPECT_EQ(value(Attr::Salary), 3000);
    EXPECT_EQ(value(Attr::BaseSalary), 3000);

    // For a job already held the second answer means overtime and the first means quitting.
    // Overtime goes through its own dialog, so the run itself reports false.
    EXPECT_FALSE(run(job, Answer::SecondOk));
    dialog()->onOK();
    EXPECT_EQ(job->getItemInfo(), "活动" + red("(工作中)") + red("经验5"));
    // The row tells the pension that the month pays: a tenth of the salary, a fifth with children.
    set(Attr::Retired, 1);
    EXPECT_EQ(job->getItemInfo(), "活动" + red("(退休金)300"));
    set(Attr::LivingChildren, 1);
    EXPECT_EQ(job->getItemInfo(), "活动" + red("(退休金)600"));
    set(Attr::LivingChildren, 0);

    set(Attr::Stamina, 0);
    // The job costs 30 stamina and there is none left, yet leaving it must still be possible.
    EXPECT_TRUE(run(job)) << "quitting is free";
    EXPECT_EQ(player().wrokID, 0);
    EXPECT_EQ(value(Attr::Salary) + value(Attr::BaseSalary), 0);
    EXPECT_EQ(topText(), "辞职|再见\r");
}

TEST_F(ActivityTest, ABusinessReplacesTheJobAndCountsItsBonusAtOnce) {
    // An earlier job, to show that the business takes its place.
    player().wrokID = 5;
    set(Attr::BusinessFactor, 50);
    run(activity(ActivityType::Business, {}));
    EXPECT_EQ(player().wrokID, kRow);
    EXPECT_EQ(player().wrokIDType, WorkKind::Owner);
    // The owner's income is there without waiting for a month to pass.
    EXPECT_EQ(value(Attr::Salary), 1000);
}

TEST_F(ActivityTest, AJoinedGroupTakesNoMoreTaps) {
    const auto group = activity(ActivityType::Group, {});
    EXPECT_EQ(group->getItemInfo(), "活动");
    EXPECT_TRUE(group->isClick);
    // Joining adds the note to the row and makes it deaf to taps, so the group cannot be joined
    // twice.
    run(group);
    EXPECT_EQ(group->getItemInfo(), "活动" + red("(已加入)"));
    EXPECT_FALSE(group->isClick);
}

TEST_F(ActivityTest, TheConfirmationListsCostsRequirementsAwardsAndSalary) {
    workbook.set(Sheet::Salaries, 1, {{SalaryCol::Base, 12'000}});
    const auto job = activity(ActivityType::Job, {{TitlePrefix, "应聘"},
                                                  {SalaryScale, 1},
                                                  {Costs, "11-5*10-100"},
                                                  {Requirements, "8-60"},
                                                  {Awards, "7-2*5-1"},
                                                  {Text, "。"}});
    // The stamina cost is left out here and told by getUseTL instead. Money and intelligence are
    // red because the player has less than the figure in the line.
    const std::string terms =
        red("消耗存款:100") + "\r" + black("要求健康:60") + "\r\r" + black("增加心情:2") + "\r" + red("增加智力:1");
    EXPECT_EQ(job->getBuyName(), "应聘  活动");
    EXPECT_EQ(job->getUseTL(), 5);
    EXPECT_EQ(job->getMessageInfo(), terms + "。");
    setDate(23);
    set(Attr::HomeFactor, 1);
    // The salary joins the text, before the closing words of the row, once the date and the home
    // factor are set. 12000 is written in units of ten thousand with the rest behind.
    EXPECT_EQ(job->getMessageInfo(), terms + "    月薪:1万2000。");
    EXPECT_EQ(activity(ActivityType::Plain, {}, kRow + 1)->getMessageInfo(), "");
}

}  // namespace
}  // namespace life
