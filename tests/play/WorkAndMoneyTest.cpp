/*
 * Plays the money side of a life through its menus: renting, working, borrowing, buying and
 * selling, and entering high society. The fixture's helpers carry an activity through to its end,
 * or lead to the January review, and the tests compare the money before and after. Most expected
 * sums are computed from the activity records, so they follow the data.
 */
#include <cmath>

#include "life/records/MenuParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace life;
using namespace support;
using testing::HasSubstr;

constexpr char kReview[] = "A月薪：";

class WorkAndMoney : public PlayTest {
protected:
    // Closes whatever the activity answers with, so the scene is free for the next step.
    void confirm(int activity) {
        openActivity(activity);
        press("btn/onOK");
        dismissUntil();
    }

    /// Rents a home and takes a job in December, and opens January's review.
    void reachTheReview() {
        beginLifeAt(24, 12, 100000);
        // The home comes before the job, because a job cannot be confirmed without one.
        confirm(findOpenActivity(ActivityType::Rental));
        confirm(findOpenActivity(ActivityType::Job));
        endMonth();
        dismissUntilText(kReview);
    }

    // Leaves the list of belongings open, ready for pressRow.
    void openBelongings() {
        press("onGold");
        pressRow("我的资产");
    }
};

TEST_F(WorkAndMoney, AJobNeedsAHomeAndThenPaysEveryMonth) {
    beginLifeAt(24, 5, 100000);
    const int job = findOpenActivity(ActivityType::Job);
    const int home = findOpenActivity(ActivityType::Rental);
    openActivity(job);
    EXPECT_FALSE(canTap("btn/onOK"));
    EXPECT_EQ(gameData().wrokID, 0);
    dismissUntil();

    confirm(home);
    EXPECT_EQ(valueOf(Attr::Money), 100000 - WrokParameter(home).getUseGold());
    openActivity(job);
    pressText("求职");
    dismissUntil("Win1UI");
    EXPECT_TRUE(sees("(工作中)"));
    dismissUntil();

    // Read after the rent is paid, so the month's change is the salary alone.
    const auto savings = valueOf(Attr::Money);
    passMonths(1);
    EXPECT_GT(valueOf(Attr::Salary), 0);
    EXPECT_EQ(valueOf(Attr::Money), savings + valueOf(Attr::Salary));
    EXPECT_THAT(textOf("txt1"), HasSubstr("存款+"));
}

TEST_F(WorkAndMoney, CarsAreSoldOnlyToADriver) {
    beginLifeAt(30, 5, 1'000'000);
    int cars = 0;
    // Finds the menu by the attribute it asks for; 0 means that none was found.
    for (MenuParameter menu(1); menu.exists(); menu = MenuParameter(menu.id + 1)) {
        if (menu.getSheetInt(MenuCol::NeededAttribute) == Attr::DrivingLicence) cars = menu.id;
    }
    ASSERT_NE(cars, 0);
    const MenuParameter menu(cars);
    const auto firstCar = WrokParameter(menu.getArrayID().front()).getName1();

    openMenu(cars);
    EXPECT_TRUE(sees(menu.getSheetString(MenuCol::NeededText)));
    EXPECT_FALSE(sees(firstCar));
    dismissUntil();

    // Sets exactly the amount needed, so the limit itself must be enough.
    setValue(Attr::DrivingLicence, menu.getSheetNumber(MenuCol::NeededAmount));
    openMenu(cars);
    EXPECT_TRUE(sees(firstCar));
}

TEST_F(WorkAndMoney, TheReviewsAnswerAPaysThePlainSalary) {
    reachTheReview();
    const auto savings = valueOf(Attr::Money);
    press("onNO");
    EXPECT_EQ(valueOf(Attr::Money), savings + valueOf(Attr::BaseSalary));
    EXPECT_EQ(valueOf(Attr::SalaryBonus), 0);
    EXPECT_FALSE(sees(kReview));
}

TEST_F(WorkAndMoney, TheReviewsAnswerBPaysATenthMoreAfterTheAdvert) {
    reachTheReview();
    const auto savings = valueOf(Attr::Money);
    tap("btn/onOK");
    // The button goes at once, and the money waits until the advert has been watched.
    EXPECT_EQ(find("btn/onOK"), nullptr);
    EXPECT_TRUE(topWindowSays("正在加载广告..."));
    EXPECT_EQ(valueOf(Attr::Money), savings);

    watchAdvert();
    // Fractions are dropped: a base of 3805 would pay 4185, not 4185.5.
    EXPECT_EQ(valueOf(Attr::Money), savings + std::trunc(valueOf(Attr::BaseSalary) * 1.1));
    EXPECT_FALSE(sees(kReview));
}

TEST_F(WorkAndMoney, ALoanIsPaidOutRepaidMonthlyAndSettled) {
    beginLifeAt(24, 5, 5000);
    const WrokParameter loan(findOpenActivity(ActivityType::Loan));
    confirm(loan.id);
    EXPECT_EQ(valueOf(Attr::Money), 5000 + loan.getLoanPrice());
    openActivity(loan.id);
    EXPECT_TRUE(topWindowSays("你有一个贷款没有还！"));
    dismissUntil();

    passMonths(1);
    // Without a job, the month's only change is one repayment.
    EXPECT_EQ(valueOf(Attr::Money), 5000 + loan.getLoanPrice() - loan.getMonthRepayment());

    openBelongings();
    pressRow(loan.getName1());
    press("btn/onOK");
    EXPECT_TRUE(gameData().userWrokList.empty());
    EXPECT_THROW(pressRow(loan.getName1()), DriverError) << "the settled row stays, locked";
}

TEST_F(WorkAndMoney, AHomeBoughtOnALoanIsPaidOffEarlyAndSold) {
    const auto isHome = [](const WrokParameter& row) { return row.isHome() && row.getType14() == 1; };
    beginLifeAt(30, 5, 5000000);
    const WrokParameter home(findActivity(ActivityType::Property, isHome));
    openActivity(home.id);
    // The second button follows the loan: it offers one before the purchase, early repayment while
    // it runs, and is gone once it is paid.
    EXPECT_EQ(textOf("onOK2/txt"), "贷款");
    press("onOK2");
    dismissUntil();
    ASSERT_EQ(gameData().userWrokList.size(), 1u);

    openBelongings();
    pressRow(home.getName1());
    EXPECT_EQ(textOf("onOK2/txt"), "提前还款");
    // Repaying keeps the home, so its row can be pressed again to sell it.
    press("onOK2");
    pressRow(home.getName1());
    EXPECT_EQ(find("onOK2"), nullptr);
    press("btn/onOK");
    EXPECT_TRUE(gameData().userWrokList.empty());
}

TEST_F(WorkAndMoney, HighSocietyOpensAtTenMillion) {
    // One short of the limit is refused with a message, and exactly ten million is accepted.
    beginLifeAt(30, 5, 9999999);
    press("onModel");
    press("onOK");
    EXPECT_EQ(topWindow(), "ClickInfoUI2");
    dismissUntil();
    EXPECT_EQ(gameData().gameModel, GameMode::Ordinary);

    setValue(Attr::Money, 10000000);
    press("onModel");
    press("onOK");
    EXPECT_EQ(gameData().gameModel, GameMode::HighSociety);
    EXPECT_TRUE(sees("退圈"));
}

}  // namespace
