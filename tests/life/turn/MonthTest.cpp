/*
 * Plays out chosen months of a life and checks what they do to the date, attributes, pay and
 * on-screen texts, and how a life ends. A test sets up attributes or a job, then moves with
 * runMonth, which lands on a given age and month, or with addMonth, which steps from the current
 * date. What a month has to say waits in windows, so a test answers or closes the top one before
 * it reads the state behind it. Later steps in a test build on the state left by earlier ones.
 */
#include "bridge/platform/PlatformAttribute.h"
#include "life/actions/StatusActions.h"
#include "life/config/LC.h"
#include "life/managers/DataManage.h"
#include "life/managers/GameManage.h"
#include "life/managers/MessageManage.h"
#include "life/records/MessageParameter.h"
#include "tests/life/turn/TurnTest.h"

namespace life {
namespace {

using MonthlyTurn = support::TurnTest;
using Work = support::TurnTest;
using EndOfLife = support::TurnTest;

// The month's own list is emptied on entering December, while the year's list and createChildNum
// last until the step into January.
TEST_F(MonthlyTurn, ANewYearAgesThePlayerAndStartsItsCountersAgain) {
    player().createChildNum = 3;
    player().myYearMonthParameter.wrokIDList[1] = 1;
    player().myMonthParameter.wrokIDList[1] = 1;
    set(Attr::Stamina, 3);
    runMonth(20, 12);
    EXPECT_EQ(player().createChildNum, 3);
    EXPECT_FALSE(player().myYearMonthParameter.wrokIDList.empty());
    EXPECT_TRUE(player().myMonthParameter.wrokIDList.empty());
    EXPECT_EQ(value(Attr::Stamina), 50);

    player().addMonth();
    EXPECT_EQ(std::tuple(player().year, player().month, player().months), std::tuple(21, 1, 3));
    EXPECT_EQ(player().createChildNum, 0);
    EXPECT_TRUE(player().myYearMonthParameter.wrokIDList.empty());

    player().addMonth(-1);
    EXPECT_EQ(std::tuple(player().year, player().month, player().months), std::tuple(20, 12, 2));
}

TEST_F(MonthlyTurn, CharmAndHealthFollowTheAge) {
    // Charm is set back to 50 on each pass, so a row shows a single month's change. Health is
    // carried from row to row, so the 79 at age 30 is the first loss of the whole run.
    for (const auto& [age, charm, health] :
         {std::tuple{22, 51, 80}, {23, 50, 80}, {24, 50, 80}, {25, 49, 80}, {29, 49, 80}, {30, 49, 79}}) {
        set(Attr::Charm, 50);
        runMonth(age, 5);
        EXPECT_EQ(value(Attr::Charm), charm) << age;
        EXPECT_EQ(value(Attr::Health), health) << age;
    }
}

TEST_F(MonthlyTurn, StaminaIsCutInMarchAtFiftyAndSeventyFromTheNextRefillOn) {
    runMonth(50, 2);
    EXPECT_EQ(player().ageTL, 0);
    runMonth(50, 3);
    EXPECT_TRUE(isShown(LC::hitAgeMax));
    // March only announces the cut; April's refill is the first seen to stop at 40 instead of 50.
    runMonth(50, 4);
    EXPECT_EQ(value(Attr::Stamina), 40);
    runMonth(70, 3);
    runMonth(70, 4);
    EXPECT_EQ(value(Attr::Stamina), 30);
}

TEST_F(MonthlyTurn, KeepsTruncatedLifetimeMeans) {
    set(Attr::BusinessBonus, 7);
    // The mean of 50 and 51 is 50.5, kept as 50, and the bonus of 7 brings the factor to 57. Age
    // 23 suits this because a May at that age changes neither charm nor health.
    for (const int level : {50, 51}) {
        for (const int id : {Attr::Health, Attr::Mood, Attr::Charm}) set(id, level);
        runMonth(23, 5);
    }
    EXPECT_EQ(value(Attr::MeanHealth), 50);
    EXPECT_EQ(value(Attr::MeanMood), 50);
    EXPECT_EQ(value(Attr::BusinessFactor), 57);
}

TEST_F(MonthlyTurn, PopularityFadesInAMonthWithoutAnAppearance) {
    for (const auto& [before, appeared, after] :
         {std::tuple{999, false, 999}, {5000, false, 4995}, {5000, true, 5000}}) {
        set(Attr::Popularity, before);
        // The entry must be made before the run that needs it, since running a month empties this
        // list.
        if (appeared) player().myMonthParameter.wrokIDList[ActivityId::WritingJob] = 1;
        runMonth(20, 5);
        EXPECT_EQ(value(Attr::Popularity), after);
    }
}

TEST_F(MonthlyTurn, TheNextMonthButtonRemindsOnceAndCanBeToldNotTo) {
    settleAndTake(kShop);
    StatusActions::onNext();
    EXPECT_EQ(shown(), Texts{std::string(LC::hitTL) + "|"});
    dialog()->onRadioButton(GData::kReminderOff);
    dialog()->onOK();
    EXPECT_EQ(player().months, 2);
    EXPECT_EQ(shown(), Texts{});

    // Only the first reminder was silenced. A different one still comes up, and answering no keeps
    // the life in month 2.
    StatusActions::onNext();
    EXPECT_EQ(shown(), Texts{std::string(LC::hitWrok2) + "|"});
    dialog()->onNO();
    EXPECT_EQ(player().months, 2);

    set(Attr::Dead, 1);
    StatusActions::onNextOK();
    EXPECT_EQ(player().months, 2);
    EXPECT_TRUE(isShown("角色已死亡"));
}

TEST_F(MonthlyTurn, HighSocietyNeedsTenMillionAndCostsPrestigeToLeave) {
    // The dialog opens and takes its OK even when the switch is then refused, so the mode is read
    // afterwards to learn the outcome.
    const auto switchMode = [this] {
        StatusActions::onModel();
        EXPECT_EQ(dialog()->skin, "YesNoWinUI12");
        dialog()->onOK();
        return player().gameModel;
    };
    set(Attr::Money, 9'999'999);
    EXPECT_EQ(switchMode(), GameMode::Ordinary);
    set(Attr::Money, 10'000'000);
    EXPECT_EQ(switchMode(), GameMode::HighSociety);

    // The string holds id-amount pairs joined by an asterisk. In high society the 1000 for id 10
    // becomes 5000 while the 5 for id 11 stays. Each call works the prices out afresh, so the perk
    // set later shows as 500.
    const auto price = [] { return DataManage::instance().getUseList2(DataA::getNewArrayObject("11-5*10-1000")); };
    EXPECT_EQ(price()[0].value, 5);
    EXPECT_EQ(price()[1].value, 5000);
    set(Attr::PerkCheapDates, 1);
    EXPECT_EQ(price()[1].value, 500);

    set(Attr::Prestige, 7);
    EXPECT_EQ(switchMode(), GameMode::Ordinary);
    EXPECT_EQ(value(Attr::Prestige), 5);
}

TEST_F(Work, FromAJobToAPension) {
    setDate(23, 3);
    settleAndTake(kClerk);
    runMonth(23, 4);
    EXPECT_EQ(money(), 3000);
    ASSERT_EQ(player().getRiJiArray().size(), 1u);
    EXPECT_EQ(player().getRiJiArray()[0]->getInfoString(), "发薪\r存款+3000");

    // January is paid only once its review is answered.
    runMonth(24, 1);
    EXPECT_EQ(topText(), "没有降薪，没被裁员，真好。|A月薪：3000\rB额外奖金：300");
    EXPECT_EQ(money(), 3000);
    // Declining gives up the bonus of 300 but still releases the salary: 3000 + 3000 = 6000.
    dialog()->onNO();
    EXPECT_EQ(money(), 6000);
    EXPECT_EQ(value(Attr::SalaryBonus), 0);

    workbook.set(Sheet::Salaries, 1, {{SalaryCol::Base, 5000}});
    runMonth(25, 1);
    EXPECT_TRUE(isShown("恭喜你，涨薪了。"));
    dialog()->onOK();
    // Accepting the bonus depends on a video, so the dialog stays up, waiting, until finishVideo.
    EXPECT_TRUE(dialog()->isWaiting());
    finishVideo();
    EXPECT_EQ(shown(), Texts{});
    runMonth(25, 2);
    // The bonus accepted in January is paid in February too: two months of 5000 + 500 on top of
    // 6000 make 17000.
    EXPECT_EQ(money(), 6000 + 2 * 5500);
    EXPECT_EQ(player().allRiJiList.back()->getInfoString(), "发薪\r存款+5000+奖金500");

    set(Attr::Money, 0);
    set(Attr::Health, 19);
    runMonth(25, 3);
    EXPECT_EQ(topText(), "因身体状况不好，停薪留职一个月。");
    EXPECT_EQ(money(), 0);

    runMonth(60, 1);
    EXPECT_TRUE(isMessageShown(MessageId::Retired));
    // The pension is a tenth of the last pay with its bonus, 5500 / 10 = 550. One child doubles it
    // to 1100.
    EXPECT_EQ(money(), 550);
    roleManage().addOneChild();
    runMonth(60, 2);
    EXPECT_EQ(money(), 550 + 1100);
    EXPECT_EQ(player().allRiJiList.back()->getInfoString(), "退休金\r存款+1100");
}

TEST_F(Work, ExperienceStopsAtFortyFiveOrForAnOwnerAtSixty) {
    settleAndTake(kClerk);
    runMonth(44, 12);
    runMonth(45, 1);
    // The 10 points come from December; a January that still counted would take the figure higher.
    EXPECT_EQ(player().wrokTypeListArrayID[kClerk], 10);

    clearScreen();
    perform(kShop);
    runMonth(59, 12);
    runMonth(60, 1);
    EXPECT_EQ(player().wrokTypeListArrayID[kShop], 10);
}

TEST_F(Work, AnEmployeeWithoutAHomeIsNotPaid) {
    settleAndTake(kClerk);
    player().endLease(kFlat);
    set(Attr::Retired, 1);
    // The retired case goes first because it leaves the job in place, while the employed case
    // after it resets wrokID to 0.
    runMonth(61, 5);
    EXPECT_TRUE(isMessageShown(MessageId::RetiredHomeless));
    EXPECT_EQ(player().wrokID, kClerk);

    set(Attr::Retired, 0);
    runMonth(30, 5);
    EXPECT_TRUE(isMessageShown(MessageId::JobLostHomeless));
    EXPECT_EQ(player().wrokID, 0);
    EXPECT_EQ(money(), 0);
}

TEST_F(Work, AnOwnerPlaysForMoneyEachNovemberUntilSheRetiresAtSeventy) {
    activity(ActivityId::MiniGame, ActivityType::MiniGame, "盘点", {{ActivityCol::Costs, "11-0"}});
    settleAndTake(kShop);
    set(Attr::Charm, 51);
    runMonth(69, 11);
    dialog()->onOK();
    top<MiniGameWindow>();
    auto& handOff = bridge::PlatformAttribute::instance();
    EXPECT_EQ(handOff.allData["w2"].toInt(), 3000 + 1000);
    // The game's result returns through this callback and is added to the 3000 already held,
    // giving 3777.
    handOff.movieFunction1(777);
    EXPECT_EQ(money(), 3777);

    runMonth(70, 1);
    EXPECT_TRUE(isMessageShown(MessageId::OwnerRetires));
    EXPECT_EQ(money(), 3777 + 300);
    runMonth(70, 11);
    EXPECT_EQ(shown(), Texts{});
}

TEST_F(EndOfLife, MoodIsTheCauseBeforeHealthAndTheMonthGoesNoFurther) {
    settleAndTake(kClerk);
    set(Attr::Mood, 0);
    set(Attr::Health, 0);
    runMonth(40, 5);
    // With both attributes at 0, the text shows which one is tested first. The zero balance and
    // stamina below show that the month stops before pay and refill.
    EXPECT_EQ(shown(), Texts{"......|郁郁而终"});
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(value(Attr::Stamina), 0);
    EXPECT_EQ(cues.back(), "gameOver");
    closeTop();
    top<LifeOverWindow>();
}

TEST_F(EndOfLife, AnUnpaidLoanRuinsThePlayerInItsSeventhMonth) {
    perform(kLoan);
    set(Attr::Money, 0);
    for (int month = 0; month < 6; ++month) player().addMonth();
    EXPECT_EQ(player().roleOverState, 0);
    player().addMonth();
    EXPECT_EQ(topText(), "......|窘迫的生活磨光了你生活的热情，你选择了逃离这个世界。");
}

TEST_F(EndOfLife, RevivalIsOfferedThreeTimesAndCuresNothing) {
    GameManage& manager = GameManage::instance();
    set(Attr::Health, 0);
    // Health stays at 0 throughout, so the month after a revival ends the life again. Three rounds
    // use up the offers, and the fourth end finds none left.
    for (int end = 1; end <= 3; ++end) {
        runMonth(20, 5);
        closeTop();
        ASSERT_TRUE(manager.canRevive());
        // Revival is earned with a video, and another video is refused within forty seconds of the
        // last, so that wait is passed first.
        passSeconds(40);
        manager.onRePlay();
        top<LifeOverWindow>();
        finishVideo();
        EXPECT_EQ(shown(), Texts{"你复活了"});
        EXPECT_EQ(value(Attr::Stamina), 50);
        EXPECT_EQ(cues.back(), "bg1");
    }
    runMonth(20, 5);
    EXPECT_FALSE(manager.canRevive());
}

TEST_F(EndOfLife, ALifeThatEndsInAFollowUpMessageGetsItsWindow) {
    workbook.set(Sheet::Messages, 1, {{MessageCol::FollowUp, 2}, {MessageCol::FollowUpChance, 100}});
    workbook.set(Sheet::Messages, 2, {{MessageCol::Name, "后来"}});
    event(1, EventType::Monthly, EventForm::Result, 2,
          {{EventCol::Trigger, RunType::AfterMessage}, {EventCol::Outcome, EventOutcome::EndsLife}});
    systemData().myFriendParameter = roleManage().getRoleID(RoleId::Father);
    MessageManage::instance().addMessageID(1);
    // Closing message 1 brings on its follow-up, which is certain at a chance of 100, and the life
    // is over from then on. The end window still waits for the second close.
    closeTop();
    ASSERT_EQ(player().roleOverState, 1);
    closeTop();
    top<LifeOverWindow>();
}

TEST_F(EndOfLife, TheSummaryFillsInTheFiguresAndTheCause) {
    workbook.set(Sheet::Summary, 1, {{SummaryCol::Text, "job gz allGold oldAllGold"}, {SummaryCol::Shown, 1}});
    workbook.set(Sheet::Summary, 2, {{SummaryCol::Text, "hidden"}});
    const auto red = [](const std::string& text) { return "<font color='#FF0000'>" + text + "</font>"; };
    player().addGold(50000);
    player().addGold(-37655);
    set(Attr::Health, 0);
    runMonth(22, 5);
    EXPECT_EQ(DataManage::instance().getRoleOverString(), "好好学习充实自己吧，你的人生还没有展开。");
    EXPECT_EQ(DataManage::instance().getRoleOverLines(), "");

    runMonth(23, 5);
    EXPECT_EQ(DataManage::instance().getRoleOverLines(), "job gz allGold oldAllGold\r");
    // 50000 - 37655 = 12345, written as 1万2345, one ten-thousand and 2345. The last figure keeps
    // the earlier height of 50000.
    const std::string lines = red("无业游民") + " " + red("0") + " " + red("1万2345") + " " + red("5万") + "\r";
    EXPECT_EQ(DataManage::instance().getRoleOverString(), lines + "死于" + red("23") + "岁!积劳成疾");
    // Opening the slot again keeps the figures but drops the closing line with the age and cause
    // of death.
    game.play(1);
    EXPECT_EQ(DataManage::instance().getRoleOverString(), lines);
}

}  // namespace
}  // namespace life
