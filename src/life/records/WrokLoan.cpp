/*
 * Works out what homes, cars and loans cost, owe and fetch, and takes an owned copy through its
 * repayments month by month. getUseGold gives the base from which the loan, its interest, the
 * instalment and the sale value are derived. onBuyGet fixes the price and the instalment in the
 * copy; after that onNextMonth either pays or lets arrears build up in num1, until onTime marks
 * the debt paid or stayInArrears ends matters by force.
 */
#include <algorithm>
#include <array>

#include "life/managers/MessageManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

using runtime::toInt64;

// The rise is linear on the written cost: a tenth of it for each year past yearInit, so 10 years
// double the price and 20 years triple it.
constexpr double kYearsToDoublePrice = 10;
constexpr double kDownPaymentShare = 0.3;
constexpr double kLoanShare = 0.7;
constexpr double kYearlyInterest = 0.06;
/// What settling early costs, of the instalments left.
constexpr double kEarlySettlementShare = 0.7;
constexpr int kCarLifeYears = 20;
constexpr double kScrapShare = 0.1;
constexpr int kMonthsOfGrace = 5;

}  // namespace

Money WrokParameter::getUseGold() const {
    if (isType(ActivityType::Property)) return getHomePrice();
    return isType(ActivityType::Loan) ? getValue18() : getUseGold1();
}

Money WrokParameter::getHomePrice() const { return toInt64(getUseGold1() * getRate2()); }

// The Amount column caps the age that counts. With yearInit 18 and a cap of 40, age 23 gives 1.5,
// and 40 or more gives 3.2. The floor of 1 keeps a low cap from cutting the price.
double WrokParameter::getRate2() const {
    const GameData& life = gameData();
    const int age = std::min(life.year, getSheetInt(ActivityCol::Amount));
    return std::max(1 + (age - life.yearInit) / kYearsToDoublePrice, 1.0);
}

Money WrokParameter::getLoanPrice() const {
    return isType(ActivityType::Loan) ? getValue18() : toInt64(getUseGold() * kLoanShare);
}

Money WrokParameter::getBuyPrice1() const { return toInt64(getUseGold() * kDownPaymentShare); }

Money WrokParameter::getBuyPrice2() const { return toInt64(getLoanPrice() * kYearlyInterest * getLoanYearNum()); }

// Simple interest, spread evenly: 120000 over 5 years bears 36000, so 156000 falls due at 31200 a
// year, or 2600 a month. A row without a term gives 0 instead of dividing by zero.
double WrokParameter::getYearlyDue() const {
    const double years = getLoanYearNum();
    return years > 0 ? (getLoanPrice() + getBuyPrice2()) / years : 0;
}

// Zero means that onBuyGet has not fixed the figure, so an offer follows today's price while a
// copy bought on loan keeps its terms.
Money WrokParameter::getYearly() const { return buyPirceYearly != 0 ? buyPirceYearly : toInt64(getYearlyDue()); }

Money WrokParameter::getMonthRepayment() const {
    return buyMonthRepayment != 0 ? buyMonthRepayment : toInt64(getYearlyDue() / kMonthsPerYear);
}

int WrokParameter::getBuyYearNum() const { return gameData().year - buyYear; }

Money WrokParameter::getPrice3() const { return toInt64(getUseGold() * getRate3()); }

std::shared_ptr<ItemData> WrokParameter::getItemData() const { return gameData().getItemData(id); }

int WrokParameter::getMonthsRented() const {
    const auto lease = getItemData();
    return lease ? lease->getMonth() : 0;
}

// A lease can outlast its year while the question of renewing it stands open.
Money WrokParameter::getPrice5() const {
    const double rent = getUseGold();
    // A rent of 12000 given up after 5 months returns 7000; from 12 months on the refund is 0.
    return std::max<Money>(toInt64(rent - rent * getMonthsRented() / kMonthsPerYear), 0);
}

Money WrokParameter::getDownPrice() const {
    return std::max<Money>(toInt64(static_cast<double>(buyPirce) * getBuyYearNum() / kCarLifeYears), 0);
}

// On loan, the player owns the down payment at today's price and the instalments she has paid.
Money WrokParameter::getSellPrice() const {
    if (isType(ActivityType::Loan)) return getBackPrice();
    Money value = (isOnLoan() ? getBuyPrice1() + getPrice4() : getUseGold()) - getPrice3();
    // Depreciation comes off after the agent's fee, down to a tenth of the purchase price. A car
    // bought outright at 100000 and priced at 150000 five years later fetches 150000 - 4500 -
    // 25000 = 120500.
    if (isCar()) value = std::max(value - getDownPrice(), toInt64(buyPirce * kScrapShare));
    return std::max<Money>(value, 0);
}

Money WrokParameter::getPrice2() const {
    if (isCar()) return getSellPrice() - buyPirce;
    return getUseGold() - buyPirce - (isType(ActivityType::Property) ? getPrice3() : 0);
}

Money WrokParameter::getBackPrice() const {
    if (!isOnLoan()) return 0;
    // Only a home or car gets the early discount. At 2600 a month with 10 of 60 instalments paid,
    // it costs 91000 to settle, where a plain loan costs the full 130000.
    if (isType(ActivityType::Property)) return toInt64(getMonthRepayment() * getShenYuMonth() * kEarlySettlementShare);
    return getUseGold() + getBuyPrice2() - getPrice4();
}

Money WrokParameter::getMyHasPrice() const {
    if (isType(ActivityType::Property)) return getSellPrice();
    return isType(ActivityType::Loan) ? -getBackPrice() : 0;
}

// The state must already be OnLoan here, or the repayment fields stay 0 and the getters go on
// working from today's price. It suits a new copy only, since the getters hand back a repayment
// that is already stored.
void WrokParameter::onBuyGet() {
    if (isOnLoan()) {
        buyMonthRepayment = getMonthRepayment();
        buyPirceYearly = getYearly();
    }
    buyPirce = getHomePrice();
    buyYear = gameData().year;
}

// A month that can be paid clears the arrears. The instalments that were missed are never charged.
void WrokParameter::onNextMonth() {
    if (!isOnLoan()) return;
    ++loan_num;
    // If she cannot pay and state2 is still 0, payInstalment runs all the same; its own isGold
    // call fails and sets state2, so num1 starts counting a month later.
    if (gameData().isGold(getMonthRepayment(), false, true)) state2 = 0;
    state2 == 1 ? stayInArrears() : payInstalment();
}

void WrokParameter::payInstalment() {
    // loan_num also advances during arrears and can pass 12, hence the >=. A count of 14 completes
    // one year and restarts from 0.
    if (loan_num >= kMonthsPerYear) {
        loan_num = 0;
        ++loan_year;
    }
    // Composed before loan_month moves on, so it reflects the loan as it stood before this
    // instalment.
    std::string notice = getMessage7();
    if (gameData().isGold(getMonthRepayment(), true, false)) {
        num1 = 0;
        ++loan_month;
        windows().addClickInfoWin1({getName1(), std::move(notice)});
    } else {
        state2 = 1;
    }
    onTime();
}

void WrokParameter::stayInArrears() {
    const bool secured = isType(ActivityType::Property);
    // The first miss only sets state2, so num1 is 1 in the second unpaid month running and 6 in
    // the seventh, which brings the forced sale or the end of the life. A paid instalment resets
    // it.
    if (++num1 <= kMonthsOfGrace) {
        const std::string threat = secured ? "连续5个月不还房贷款，房子将被抵押" : "连续5个月不还贷款，游将结束";
        windows().addClickInfo(threat + "已经" + runtime::toText(num1) + "没有还款了！");
        tellArrears(secured);
    } else if (secured) {
        const std::string notice = "你的房子已经被强制抵押出售了！\r售出可得:" + getTxtColorR(getSellPrice());
        addSell();
        windows().addClickInfo(notice);
        // The notice is the bank's, whatever it took; the diary tells a car as a car.
        if (isHome()) MessageManage::instance().addMessageID(MessageId::HomeRepossessed);
        if (isCar()) MessageManage::instance().addMessageID(MessageId::CarRepossessed);
    } else {
        roleManage().roleOverString = "窘迫的生活磨光了你生活的热情，你选择了逃离这个世界。";
        roleManage().isOver = true;
    }
}

// The box goes away; the diary keeps the debt in sight month by month, so that its end is not a surprise. Several
// loans in arrears make one line a month, but the last month of each is always told.
void WrokParameter::tellArrears(bool secured) const {
    using namespace MessageId;
    const bool last = num1 == kMonthsOfGrace;
    // A num1 of 1 picks LoanMissed, 2 to 4 LoanInArrears, and 5 the last-month line for a mortgage
    // or a plain loan.
    const int line = num1 == 1 ? LoanMissed : !last ? LoanInArrears : secured ? MortgageLastMonth : LoanLastMonth;
    const auto& diary = gameData().allRiJiList;
    const int month = gameData().months;
    const auto toldThisMonth = [&](int id) { return diary.hasMessageSince(id, month); };
    const bool told = last
                          ? toldThisMonth(line)
                          : std::ranges::any_of(std::array{LoanMissed, LoanInArrears, LoanLastMonth, MortgageLastMonth},
                                                toldThisMonth);
    if (!told) MessageManage::instance().addMessageID(line);
}

void WrokParameter::onTime() {
    if (isLoanOK()) state = OwnedState::Paid;
}

void WrokParameter::addSell() {
    // Holds a reference so that removal from the owned list cannot destroy the copy while this
    // method runs. The copy must itself be held by a shared_ptr.
    const auto keptUntilDone = shared_from_this();
    gameData().addSX(Attr::Money, getSellPrice(), true);
    gameData().removeUserWrokList(*this);
}

}  // namespace life
