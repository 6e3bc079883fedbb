/*
 * Checks what buying, borrowing, renting, falling behind and selling do to the player's money,
 * owned items and diary. The fixture writes one row for each kind of item, and buy() takes a row
 * through the readiness test and the dialog to the owned copy in userWrokList. Time then passes in
 * one of two ways: passMonths() drives a single item, while player().addMonth() runs the whole
 * life, which the diary and the forced sales need. Setting Money to 0 after a purchase is how the
 * tests bring about arrears.
 */
#include "life/records/WrokParameter.h"
#include "tests/life/records/RecordTest.h"

namespace life {
namespace {

using namespace ActivityCol;

class LoanTest : public RecordTest {
protected:
    static constexpr int kHome = 70;
    static constexpr int kCar = 80;
    static constexpr int kLoan = 64;
    static constexpr int kRental = 60;

    LoanTest() {
        // Home and car start from the same price and loan term, so differences between them come
        // from the cells set after this loop, which are added to the rows.
        for (const int row : {kHome, kCar}) {
            workbook.set(Sheet::Activities, row,
                         {{Type, ActivityType::Property},
                          {Name, "房"},
                          {Costs, "11-5*10-1000000"},
                          {Result, ActivityResult::OwnedCopy},
                          {LoanYears, 10},
                          {Awards, "7-9"}});
        }
        workbook.set(Sheet::Activities, kHome, {{Flag, PropertyKind::Home}, {Amount, 30}});
        workbook.set(Sheet::Activities, kCar, {{Flag, PropertyKind::Car}});
        workbook.set(Sheet::Activities, kLoan,
                     {{Type, ActivityType::Loan},
                      {Name, "贷"},
                      {Result, ActivityResult::OwnedCopy},
                      {LoanYears, 1},
                      {Amount, 60'000},
                      {Awards, "10-60000"}});
        workbook.set(Sheet::Activities, kRental, {{Type, ActivityType::Rental}, {Name, "租"}, {Costs, "11-0*10-1000"}});
        // The diary's lines of arrears, which open no box.
        for (const int row : {MessageId::LoanMissed, MessageId::LoanInArrears, MessageId::LoanLastMonth,
                              MessageId::MortgageLastMonth}) {
            workbook.set(Sheet::Messages, row,
                         {{MessageCol::Type, MessageType::DiaryOnly},
                          {MessageCol::Text, "line " + std::to_string(row)},
                          {MessageCol::Diary, 1}});
        }
    }

    /// Gives the owned copy, or none when there is none.
    static std::shared_ptr<WrokParameter> buy(int row, int answer = Answer::Ok) {
        // The answer must be in place before addUserSX() opens the dialog. The result is the last
        // owned copy, so a refusal shows as null only while nothing else is owned.
        const auto offer = WrokParameter::getData(row);
        YesNoDialog::setOkID(answer);
        if (!offer->isTJReady()) return nullptr;
        offer->addUserSX();
        return player().userWrokList.empty() ? nullptr : player().userWrokList.back();
    }
    // Calls the item's own monthly step and not player().addMonth(), so other items are left
    // alone. The screen is cleared before each month, so afterwards it shows the last month only.
    void passMonths(WrokParameter& owned, int months) {
        while (months-- > 0) {
            clearScreen();
            owned.onNextMonth();
        }
    }
};

// The price rises by 100,000 for each year past 18, so seven years give 1,700,000 at 25. The
// home's Amount of 30 is the last age that counts: 35 pays the same as 30. At 17 the price does
// not fall below the base, and a car's price does not rise.
TEST_F(LoanTest, PricesRiseWithAgeUpToTheRowsLimit) {
    for (const auto& [age, price] : {std::pair{17, 1'000'000}, {25, 1'700'000}, {30, 2'200'000}, {35, 2'200'000}}) {
        setDate(age);
        EXPECT_EQ(WrokParameter(kHome).getUseGold(), price) << "at " << age;
        EXPECT_EQ(WrokParameter(kCar).getUseGold(), 1'000'000);
    }
}

TEST_F(LoanTest, AMortgageTakesTheDownPaymentAndFixesTheInstalments) {
    // With 30% paid down, 700,000 is borrowed. Interest is 6% of that for each of ten years,
    // 420,000, and 1,120,000 / 120 = 9333.3 is cut to 9333.
    EXPECT_EQ(WrokParameter(kHome).getMessage2(), black("消耗存款") + ":" + red("100万") + "\r贷款:" + red("70万") +
                                                      "\r首付:" + red("30万") + "\r利息:" + red("42万") +
                                                      "\r每月还款:" + red("9333") + "共" + red("120") + "月");
    set(Attr::Money, 500'000);
    // The 500,000 does not cover the full price, but it covers the down payment of 300,000 that
    // the second answer chooses.
    EXPECT_FALSE(buy(kHome));
    const auto home = buy(kHome, Answer::SecondOk);
    EXPECT_EQ(toasts, (Texts{"存款不足", "存款-300000"}));
    EXPECT_EQ(value(Attr::Stamina), 50);
    EXPECT_EQ(value(Attr::Mood), 80);

    // The later age lifts the current price to 1,500,000, while the instalment keeps the figure
    // fixed at purchase.
    setDate(23);
    passMonths(*home, 20);
    EXPECT_EQ(value(Attr::Money), 200'000 - 20 * 9333);
    // A hundred instalments are left, and seven tenths of them count here: 933,300 * 0.7 =
    // 653,310.
    EXPECT_EQ(home->getBackPrice(), 653'310);
    // A sale gives 30% of the current price and the instalments paid so far, less a fee of 3% of
    // the current price.
    EXPECT_EQ(home->getSellPrice(), 450'000 + 20 * 9333 - 45'000);
    EXPECT_EQ(home->getMessage5(), "购买成交价:" + red("100万") + "\r当前该房价:" + red("150万") +
                                       "\r贷款:" + red("105万") + "  月供:" + red("9333") + "\r还需还款:" + red("100") +
                                       "个月 剩余还款:" + red("65万3310") + "\r售出可得:" + red("59万1660"));
    EXPECT_EQ(reloaded()->userWrokList.at(0)->getMessage5(), home->getMessage5());
}

TEST_F(LoanTest, TheBankRefusesFromFiftyFiveButCashIsWelcome) {
    setDate(55);
    set(Attr::Money, 3'000'000);
    // The money would cover either way of paying, so the age alone causes the refusal.
    EXPECT_FALSE(buy(kHome, Answer::SecondOk));
    EXPECT_EQ(shown(), Texts{"因为年龄过大，银行拒绝了您的贷款申请。"});
    const auto home = buy(kHome);
    EXPECT_FALSE(home->isOnLoan());
    EXPECT_EQ(home->getMessage4(), "购买价值:" + red("220万") + "\r售出可得:" + red("213万4000") +
                                       "\r中介费:" + red("6万6000") + "  率 3%\r差价:" + red("-66000"));
}

// The car loses 50,000 a year, and the fee stays at 3% of the purchase price: after four years
// 800,000 - 30,000 = 770,000. The floor of a tenth is applied after the fee; otherwise 18 years
// would leave 70,000.
TEST_F(LoanTest, ACarLosesATwentiethAYearDownToATenth) {
    set(Attr::Money, 1'000'000);
    const auto car = buy(kCar);
    for (const auto& [years, worth] : {std::pair{0, 970'000}, {4, 770'000}, {17, 120'000}, {18, 100'000}}) {
        setDate(18 + years);
        EXPECT_EQ(car->getSellPrice(), worth) << "after " << years;
    }
    car->addSell();
    EXPECT_EQ(value(Attr::Money), 100'000);
    EXPECT_TRUE(player().userWrokList.empty());
}

TEST_F(LoanTest, PricesBeyondThirtyTwoBitsHold) {
    workbook.set(Sheet::Activities, kHome, {{Costs, "10-10000000000"}});
    set(Attr::Money, 3'000'000'000);
    buy(kHome, Answer::SecondOk);
    const auto home = reloaded()->userWrokList.at(0);
    EXPECT_EQ(home->buyPirce, 10'000'000'000);
    EXPECT_EQ(home->getBackPrice(), 7'839'999'971);
    // The total is the 3,000,000,000 paid down less the fee of 300,000,000. Even this is above
    // 2,147,483,647, the largest signed 32-bit number.
    EXPECT_EQ(player().allGold, 2'700'000'000);
}

TEST_F(LoanTest, ALoanIsPaidOutOnceAndRepaidOverItsTerm) {
    set(Attr::Money, 10'000);
    const auto loan = buy(kLoan);
    EXPECT_EQ(value(Attr::Money), 70'000);
    // The debt is 60,000 with 6% interest for one year, repaid in twelve instalments of 5300.
    EXPECT_EQ(loan->getMyHasPrice(), -63'600);

    passMonths(*loan, 11);
    EXPECT_TRUE(loan->isOnLoan());
    passMonths(*loan, 1);
    // In its final month the box still counts the instalment due that month, so it says 5300 and
    // one month.
    EXPECT_EQ(shown(), Texts{"贷|贷款金额:" + red("6万") + "\r剩余还款:" + red("5300") + "\r自动还款:" + red("5300") +
                             "\r还需还:" + red("1") + "个月"});
    // Months after the term take nothing: 70,000 - 63,600 leaves 6400.
    passMonths(*loan, 3);
    EXPECT_EQ(value(Attr::Money), 6400);
    EXPECT_EQ(loan->getMyHasPrice(), 0);
}

TEST_F(LoanTest, ArrearsClearWithOnePaymentOrEndTheLifeInTheSixthMonth) {
    const auto loan = buy(kLoan);
    set(Attr::Money, 0);
    passMonths(*loan, 1);
    EXPECT_EQ(toasts, Texts{"存款不足"});
    EXPECT_TRUE(shown().empty());
    // The number in the box runs one behind the months missed: the third month in arrears says 2.
    passMonths(*loan, 2);
    EXPECT_EQ(shown(), Texts{"连续5个月不还贷款，游将结束已经2没有还款了！"});

    set(Attr::Money, 10'000);
    passMonths(*loan, 1);
    EXPECT_EQ(value(Attr::Money), 4700) << "missed instalments are not charged";

    // The 4700 left cannot pay 5300, so each of these months is missed. The payment before them
    // restarted the count: six misses leave the life going and the seventh ends it.
    passMonths(*loan, 6);
    EXPECT_FALSE(roleManage().isOver);
    passMonths(*loan, 1);
    EXPECT_TRUE(roleManage().isOver);
    EXPECT_EQ(roleManage().roleOverString, "窘迫的生活磨光了你生活的热情，你选择了逃离这个世界。");
}

TEST_F(LoanTest, TheDiaryTellsEachMonthOfArrearsOnceUpToTheLastOfEachLoan) {
    using namespace MessageId;
    const auto arrearsTold = [] {
        std::vector<int> told;
        // The range test works because the ids of the four arrears lines lie between LoanMissed
        // and MortgageLastMonth.
        for (const auto& entry : player().allRiJiList)
            if (entry->id >= LoanMissed && entry->id <= MortgageLastMonth) told.push_back(entry->id);
        return told;
    };
    const auto passLifeMonths = [](int months) {
        while (months-- > 0) player().addMonth();
    };
    for (const auto& [row, last] : {std::pair{kLoan, LoanLastMonth}, {kHome, MortgageLastMonth}}) {
        // Without clearing both lists, the first round's loan and its lines would be counted again
        // in the second.
        player().allRiJiList.clear();
        player().userWrokList.clear();
        set(Attr::Money, 600'000);
        buy(row, row == kLoan ? Answer::Ok : Answer::SecondOk);
        set(Attr::Money, 0);
        passLifeMonths(6);
        EXPECT_EQ(arrearsTold(), (std::vector{LoanMissed, LoanInArrears, LoanInArrears, LoanInArrears, last})) << row;
        EXPECT_FALSE(roleManage().isOver);
    }

    player().allRiJiList.clear();
    player().userWrokList.clear();
    set(Attr::Money, 600'000);
    buy(kLoan);
    // The 600,000 and the loan paid out above it leave enough for the car's down payment of
    // 300,000.
    buy(kCar, Answer::SecondOk);
    set(Attr::Money, 0);
    passLifeMonths(6);
    EXPECT_EQ(arrearsTold(),
              (std::vector{LoanMissed, LoanInArrears, LoanInArrears, LoanInArrears, LoanLastMonth, MortgageLastMonth}))
        << "one line a month for both, and the last month of each";
}

TEST_F(LoanTest, AForcedSaleDoesNotCostTheNextItemItsMonth) {
    set(Attr::Money, 600'000);
    buy(kHome, Answer::SecondOk);
    const auto car = buy(kCar, Answer::SecondOk);
    for (int month = 0; month < 6; ++month) player().addMonth();
    EXPECT_EQ(topText(), "连续5个月不还房贷款，房子将被抵押已经5没有还款了！");

    clearScreen();
    player().addMonth();
    // No instalment was paid, so the sale gives 30% of 1,000,000 less the fee of 30,000.
    EXPECT_EQ(shown().at(0), "你的房子已经被强制抵押出售了！\r售出可得:" + red("27万"));
    EXPECT_EQ(player().userWrokList, std::vector{car});
    // The sale takes the home out of the list in the middle of the month's round, and the car
    // behind it must still get its turn. The money of the sale pays the car's instalment, which
    // makes loan_month 1.
    EXPECT_EQ(car->loan_month, 1);
    EXPECT_EQ(value(Attr::Money), 270'000 - 9333);
}

// The bank's notice is the same for whatever it takes, but the diary tells a car as a car and a home as a home.
TEST_F(LoanTest, TheDiaryTellsWhatTheBankTook) {
    for (const int row : {MessageId::HomeRepossessed, MessageId::CarRepossessed}) {
        workbook.set(Sheet::Messages, row, {{MessageCol::Type, MessageType::DiaryOnly}, {MessageCol::Diary, 1}});
    }
    const auto taken = [&](int row) {
        player().userWrokList.clear();
        player().allRiJiList = {};
        set(Attr::Money, 600'000);
        const auto owned = buy(row, Answer::SecondOk);
        set(Attr::Money, 0);
        // Six missed months bring only warnings; the bank takes the item in the seventh.
        for (int month = 0; month < 7; ++month) player().addMonth();
        EXPECT_TRUE(player().userWrokList.empty()) << row;
        IdList told;
        for (const auto& entry : player().allRiJiList) {
            if (entry->id == MessageId::HomeRepossessed || entry->id == MessageId::CarRepossessed)
                told.push_back(entry->id);
        }
        return told;
    };
    EXPECT_EQ(taken(kCar), IdList{MessageId::CarRepossessed});
    EXPECT_EQ(taken(kHome), IdList{MessageId::HomeRepossessed});
}

// Every home she buys has a line in the diary, bought in cash or on a loan, even when none of its own lines fits (here
// it has none); a car has none of it.
TEST_F(LoanTest, EveryHomeBoughtIsTold) {
    workbook.set(Sheet::Messages, MessageId::HomeBoughtAgain,
                 {{MessageCol::Type, MessageType::DiaryOnly}, {MessageCol::Diary, 1}});
    set(Attr::Money, 10'000'000);
    buy(kHome);
    buy(kHome, Answer::SecondOk);
    buy(kCar);
    IdList told;
    for (const auto& entry : player().allRiJiList) told.push_back(entry->id);
    // The whole diary is compared without a filter, so a line for the car would make this fail.
    EXPECT_EQ(told, (IdList{MessageId::HomeBoughtAgain, MessageId::HomeBoughtAgain}));
}

TEST_F(LoanTest, ALeaseRefundsItsUnusedMonthsAndNeverLess) {
    set(Attr::Money, 1000);
    buy(kRental);
    // The lease is kept as an id in zuHomeListID and not as an owned copy, so a record newly built
    // from the row already shows it as rented.
    WrokParameter rental(kRental);
    EXPECT_EQ(player().zuHomeListID, IdList{kRental});
    EXPECT_EQ(rental.getItemInfo(), "租" + red("(已租)"));
    EXPECT_EQ(rental.getMessage1(), red("消耗存款:1000") + "\r" + red("年租金:1000") + "\r");

    player().months += 5;
    // Seven of the twelve months are unused: 1000 * 7 / 12 = 583.3, cut to 583.
    EXPECT_EQ(rental.getMessage6(), "是要退租吗？\r年租金:" + red("1000") + "\r已租:5个月\r退款" + red("583"));
    player().months += 9;
    // After 14 months the same sum would be negative, so the refund is held at 0.
    EXPECT_EQ(rental.getPrice5(), 0);
}

}  // namespace
}  // namespace life
