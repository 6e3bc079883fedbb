/*
 * Checks what a job pays, how its age reviews end it, and what an investment promises and returns.
 * Each test writes sheet rows into workbook and gives the player attributes or experience before
 * it asks a record for its result. Random draws are fixed or queued first where an exact result
 * depends on them. The investment tests move player().months by hand between onBuy and onGetAward,
 * because the payout waits for the months to pass.
 */
#include "life/records/GZParameter.h"
#include "life/records/TZData.h"
#include "tests/life/records/RecordTest.h"

namespace life {
namespace {

constexpr int kJob = 120;
constexpr int kRelatedJob = 121;

using SalaryTest = RecordTest;

// The first case pays 1200 + 92 = 1292, and a 42 item of 1.5 multiplies that whole sum: 1938.
// Under NoSeniority the base stays 1000 and the weights add 66: 33 * 1.5 = 49.5 and 35 * 0.5 =
// 17.5 are cut one by one to 49 and 17, where their sum would give 67. A cap of 0 means no cap.
TEST_F(SalaryTest, FollowsExperienceAttributesHomeAndBonuses) {
    const struct {
        int scale;
        const char* attributes;
        bool owner;
        int cap;
        double salary;
    } cases[] = {
        {1, "42-1", false, 0, 1200 + 92},
        {1, "42-1.5", false, 0, 1938},
        {SalaryRow::NoSeniority, "42-1", false, 0, 1000 + 66},
        {1, "42-0", false, 0, 0},
        {SalaryRow::LargeCommission, "42-0", false, 0, 1000},
        {SalaryRow::SmallCommission, "42-0", false, 0, 500},
        {SalaryRow::SmallCommission, "42-0*81-1*63-50", true, 0, 650 + 1000},
        {SalaryRow::SmallCommission, "42-1", true, 2000, 2000},
    };
    // Experience in the related job counts too: 180 and 70 make 250, which earns the growth of 0.1
    // twice.
    player().wrokTypeListArrayID = {{kJob, 180}, {kRelatedJob, 70}};
    set(Attr::Intelligence, 33);
    set(Attr::EmotionalIntelligence, 35);
    fixDraws(0.5);
    for (const auto& [scale, attributes, owner, cap, salary] : cases) {
        workbook.set(Sheet::Salaries, scale,
                     {{SalaryCol::Base, 1000},
                      {SalaryCol::Growth, 0.1},
                      {SalaryCol::Weights, "5*1.5+6*0.5"},
                      {SalaryCol::RelatedJob, kRelatedJob},
                      {SalaryCol::Cap, cap}});
        // Attributes are not reset between cases, so the 81 and 63 items of the seventh case still
        // hold in the eighth, where the cap decides.
        for (const DataA& item : list(attributes)) set(item.id, item.value);
        player().wrokIDType = owner ? WorkKind::Owner : WorkKind::Employee;
        EXPECT_EQ(GZParameter(scale, kJob).getGZValue().value, salary) << "scale " << scale << " with " << attributes;
    }
}

// A base of 1000.9 grows by a fifth to 1201.08, which pays 1201; cut first, it would pay 1200.
TEST_F(SalaryTest, TheBaseGrowsBeforeItIsCut) {
    workbook.set(Sheet::Salaries, 1, {{SalaryCol::Base, 1000.9}, {SalaryCol::Growth, 0.1}});
    player().wrokTypeListArrayID = {{kJob, 250}};
    set(Attr::HomeFactor, 1);
    EXPECT_EQ(GZParameter(1, kJob).getGZValue().value, 1201);
}

TEST_F(SalaryTest, TheLatestAgeStepDecidesTheReview) {
    // At 40 only the second condition counts, so 49 keeps the job although it is below the first
    // step's 50. At 50, 19 brings just the warning and 9 retires; at 60 retirement comes without a
    // condition.
    workbook.set(Sheet::Salaries, 1,
                 {{SalaryCol::FirstReviewAge, 30},
                  {SalaryCol::FirstDismissal, "5-50-<"},
                  {SalaryCol::SecondReviewAge, 40},
                  {SalaryCol::SecondDismissal, "5-20-<"},
                  {SalaryCol::EarlyRetirementAge, 50},
                  {SalaryCol::EarlyRetirement, "5-10-<"},
                  {SalaryCol::RetirementAge, 60}});
    workbook.set(Sheet::Messages, MessageId::Dismissed, {{MessageCol::Name, "辞退"}});
    workbook.set(Sheet::Messages, MessageId::Retired, {{MessageCol::Name, "退休"}});
    workbook.set(Sheet::Messages, MessageId::RetirementWarning, {{MessageCol::Name, "提醒"}});
    const struct {
        int age;
        int intelligence;
        std::string outcome;
    } cases[] = {{29, 0, ""},      {30, 49, "辞退"}, {30, 50, ""},    {40, 49, ""},
                 {40, 19, "辞退"}, {50, 19, "提醒"}, {50, 9, "退休"}, {60, 99, "退休"}};
    for (const auto& [age, intelligence, outcome] : cases) {
        SCOPED_TRACE(testing::Message() << "at " << age << " with " << intelligence);
        clearScreen();
        setDate(age);
        set(Attr::Intelligence, intelligence);
        set(Attr::Retired, 0);
        player().wrokID = kJob;
        GZParameter(1, kJob).runEvent();
        EXPECT_EQ(topText(), outcome.empty() ? "" : outcome + "|\r");
        // A retirement leaves wrokID in place; only a dismissal sets it to 0.
        EXPECT_EQ(player().wrokID == 0, outcome == "辞退");
        EXPECT_EQ(value(Attr::Retired) == 1, outcome == "退休");
    }
}

class InvestmentTest : public RecordTest {
protected:
    static constexpr int kRow = 88;

    InvestmentTest() {
        workbook.set(Sheet::Activities, kRow,
                     {{ActivityCol::Type, ActivityType::Investment},
                      {ActivityCol::Costs, "11-5*10-100001"},
                      {ActivityCol::Amount, 6},
                      {ActivityCol::Factor, kMan}});
    }

    // Builds the record anew on each call, so whatever must last from onBuy to onGetAward has to
    // be kept outside it.
    static TZData investment() { return WrokParameter(kRow).getTZData(); }
};

// Ten sales add 0.2 to the base of 0.1. At that pace 45 would reach 1.0, but the chance stops at
// 0.9.
TEST_F(InvestmentTest, TheChanceGrowsWithThePartnersCharity) {
    EXPECT_DOUBLE_EQ(investment().getFinishRate(), 0.1);
    const auto partner = meet(kMan);
    partner->addAllNumSX(FriendParameter::kCharitySales, 10);
    EXPECT_DOUBLE_EQ(investment().getFinishRate(), 0.3);
    partner->addAllNumSX(FriendParameter::kCharitySales, 35);
    EXPECT_DOUBLE_EQ(investment().getFinishRate(), 0.9);
}

TEST_F(InvestmentTest, PaysAtMaturityTheRateThatWasShown) {
    set(Attr::Prestige, 100'000);
    // The first draw sets the rate; the second decides success, being below the chance of 0.1.
    queueDraws({0.75, 0.05});
    EXPECT_EQ(investment().getInfo(),
              "需要投资:" + red("10万1") + "\r回报率:122%\r成功率:10%\r回报周期:6个月\r注：投资有风险还需谨慎!");
    investment().onBuy();
    player().months += 5;
    investment().onGetAward();
    EXPECT_EQ(toasts, Texts{"时间未到！"});
    EXPECT_EQ(investment().getTimeString(), "5/6");

    ++player().months;
    investment().onGetAward();
    EXPECT_EQ(shown(), Texts{"投资成功|收益:122501"});
    // The rate is 1.225, shown cut to 122% but paid in full: 100,001 * 1.225 = 122,501.2, cut to
    // 122,501. The shown figure would pay 122,001.
    EXPECT_EQ(value(Attr::Money), 122'501);
    EXPECT_FALSE(investment().isTZ());
    EXPECT_DOUBLE_EQ(investment().getRate(), 1.155) << "the next one draws again";
}

TEST_F(InvestmentTest, AFailedOneIsPartlyRecoveredByAnAdvert) {
    // A draw equal to the chance of 0.1 fails; success needs one below it.
    fixDraws(0.1);
    investment().onBuy();
    player().months += 6;
    investment().onGetAward();
    EXPECT_FALSE(investment().isTZ());
    dialog()->onOK();
    // Accepting the advert pays nothing yet; the money comes when the video has finished.
    EXPECT_EQ(value(Attr::Money), 0);
    finishVideo();
    EXPECT_EQ(topText(), "挽回损失|存款挽回:80000");
    EXPECT_EQ(value(Attr::Money), 80'000);
}

}  // namespace
}  // namespace life
