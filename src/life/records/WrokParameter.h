#pragma once

#include "life/records/ParameterCore1.h"
#include "life/state/Calendar.h"

namespace life {

/// An activity: anything that the player can run from a list. A copy of one is a home, car or loan that she owns.
class WrokParameter : public ValueRecord {
public:
    explicit WrokParameter(int row = 0) : ValueRecord(Sheet::Activities, row) {}
    static std::shared_ptr<WrokParameter> getData(int row) { return std::make_shared<WrokParameter>(row); }

    void savedFields(framework::FieldTable& field) override;

    // The row (WrokParameter.cpp).

    bool isType(int activityType) const { return getType() == activityType; }
    bool isType21(int kind) const { return isType(ActivityType::Property) && getType21() == kind; }
    bool isCar() const { return isType21(PropertyKind::Car); }
    bool isHome() const { return isType21(PropertyKind::Home); }
    bool isWrok() const { return isType(ActivityType::Job); }
    /// A rental, of either kind.
    bool isBuyHomeType() const { return isTypeArray({ActivityType::Rental, ActivityType::OtherRental}); }
    bool isFriendList() const { return isType(ActivityType::FriendList); }
    bool isMessageType() const { return isTypeArray({ActivityType::Plain, ActivityType::GameOfChance}); }
    /// It is the one-off activity of this id, such as overtime.
    bool isSingle(int activity) const { return id == activity && isType(ActivityType::Single); }
    /// A message follows a run.
    bool isChatType() const;
    /// A box opens when a run starts.
    bool isBuyInfo() const;
    /// A run applies the awards, as opposed to making an owned copy.
    bool isAddUserSX() const { return getType10() != ActivityResult::OwnedCopy; }
    /// It is listed in the life's present mode.
    bool isAdd() const;

    /// The attribute that it trains or uses; whether its row shows that as a bar; how full the bar is.
    int getType9() const { return getSheetInt(ActivityCol::Skill); }
    bool isShowHP() const { return getSheetInt(ActivityCol::ShowsBar) != 0; }
    double getRate100() const;
    bool isBuildSXMax() const;

    int getType10() const { return getSheetInt(ActivityCol::Result); }
    int getType14() const { return getSheetInt(ActivityCol::OffersLoan); }
    int getType21() const { return getSheetInt(ActivityCol::Flag); }
    /// The value of columns 14 and 21 that sets their flag.
    static constexpr int kFlagOn = 1;
    /// Buying it offers a loan.
    bool offersLoan() const { return getType14() == kFlagOn; }
    /// Its type's flag: a gift given for an advert, a date whose follow-up is one of two messages, a pastime priced
    /// like a date.
    bool isFlagged() const { return getType21() == kFlagOn; }
    Money getValue18() const { return getSheetMoney(ActivityCol::Amount); }
    double getValue19() const { return getSheetNumber(ActivityCol::Factor); }
    int getWrokNum() const { return getSheetInt(ActivityCol::RunLimit); }
    int getYesNoWinID() const { return getSheetInt(ActivityCol::Skin); }
    int getIconID() const { return getSheetInt(ActivityCol::Icon); }
    const std::string& getInfo11() const { return getSheetString(ActivityCol::TitlePrefix); }
    const std::string& getInfo13() const { return getSheetString(ActivityCol::StartText); }

    /// The costs as written, and as they stand in the life's mode and with its perks.
    DataList getUseList() const { return getDataA(ActivityCol::Costs); }
    DataList getUseList2() const;
    bool isUseGoldType() const;
    Money getUseIDValue(int attribute) const { return getKeyedValue(ActivityCol::Costs, attribute); }
    int getUseTL() const { return static_cast<int>(getUseIDValue(Attr::Stamina)); }
    Money getUseGold1() const { return getGoldValue(getUseList()); }
    /// The requirements.
    DataList getSXID3() const { return getDataA(ActivityCol::Requirements); }
    /// The awards as written, and with the items valued "s" worked out from the player's attributes.
    DataList getSXID2() const { return getDataA(ActivityCol::Awards); }
    DataList getSXIDListArray() const;
    /// The list's first money item.
    static Money getGoldValue(const DataList& list);

    /// Whom it is done for: the cast member, or else the player.
    FriendParameter& getRole() const;
    /// The salary scale of a job or business, and its monthly salary as a money item.
    GZParameter getGZ() const;
    DataA getSX_CN_TO_ID() const;
    TZData getTZData() const;

    /// The follow-up ids of the row; and those in force: of the last run, else of the sub-menu, else of the row.
    IdList getMenuListID2() const { return getIds(ActivityCol::FollowUp, '-'); }
    IdList getMenuListID() const;
    /// The activities of a sub-menu, used-up gifts last.
    std::vector<std::shared_ptr<WrokParameter>> getMenuList() const;

    // Other readings of the row, which no rule needs.

    double getRate1() const { return value1 / 100; }
    const std::string& getAgeString() const { return getSheetString(ActivityCol::Ages); }
    int getSXID() const { return getSheetInt(ActivityCol::SalaryScale); }
    IdList getSXIDArray() const { return getIds(ActivityCol::SalaryScale, ','); }
    int getAddValue() const { return getSheetInt(ActivityCol::FollowUp); }
    IdList getSXIDArrayArray() const { return getIds(ActivityCol::FollowUp, ','); }
    const std::string& getInfo12() const { return getSheetString(ActivityCol::SpareText); }
    double getValue20() const { return getSheetNumber(ActivityCol::SpareNumber); }
    DataList getSXIDListArray4() const { return getDataA(ActivityCol::SpareList); }
    DataList getSXIDListArray35() const { return getDataA(ActivityCol::Skin); }

    // Readiness (WrokReadiness.cpp).

    /// Tests a confirmed run and pays for it. A refusal says why and takes nothing.
    bool isTJReady();
    bool isSXTJ(bool consume = false, bool show = true) const;
    /// The draw of whether a friend has time for a date.
    static bool isSXReady();
    /// It is a long date with another man, while the player is married.
    bool isYHType78() const;
    /// It is a gift that has been given as often as the player's age allows.
    bool isNumOver() const;
    int indexID() const { return isNumOver() ? 0 : 1; }
    /// The draw for the first of a date's two messages.
    bool isRate18() const { return isRate100(getSheetInt(ActivityCol::Amount)); }
    static int getWrokListIDNum(int activity);

    // The run (WrokRun.cpp).

    /// Runs the activity, which has been tested and paid for.
    void addUserSX();
    void runInit() { setMessageArrayID.clear(); }
    /// Applies a list and keeps it for the message that follows.
    void addAward(DataList list, bool toast = true);
    /// What a part-time job pays for the player's attributes.
    DataList getAwardArray() const;
    /// The winning draw of a game of chance.
    bool isGetGold() const;
    /// It has not run yet this month.
    bool isXXReady() const;
    void addGift() const;
    /// Leaves the dated entry of a run; a rental's is its lease.
    void addWrokListID() const;

    // Prices, loans and owned items (WrokLoan.cpp).

    /// Today's price of a home or car, the amount of a loan, or else the money cost.
    Money getUseGold() const;
    Money getHomePrice() const;
    /// How far prices have risen with the player's age.
    double getRate2() const;
    int getLoanYearNum() const { return getSheetInt(ActivityCol::LoanYears); }
    Money getLoanPrice() const;
    /// The down payment, and the interest of the whole term.
    Money getBuyPrice1() const;
    Money getBuyPrice2() const;
    Money getYearly() const;
    Money getMonthRepayment() const;
    /// Instalments in all, and those left.
    int getMonthRepaymentNum() const { return getLoanYearNum() * kMonthsPerYear; }
    int getShenYuMonth() const { return getMonthRepaymentNum() - loan_month; }
    int getBuyYearNum() const;
    /// The agent's rate and fee.
    static constexpr double getRate3() { return 0.03; }
    Money getPrice3() const;
    /// Repaid so far.
    Money getPrice4() const { return getMonthRepayment() * loan_month; }
    /// The refund for ending a lease now.
    Money getPrice5() const;
    /// A car's depreciation.
    Money getDownPrice() const;
    Money getSellPrice() const;
    /// The gain that a sale shows.
    Money getPrice2() const;
    /// What it costs to settle the debt now.
    Money getBackPrice() const;
    /// Its share in the total assets.
    Money getMyHasPrice() const;
    bool isOnLoan() const { return state == OwnedState::OnLoan; }
    bool isLoanOK() const { return loan_year >= getLoanYearNum(); }
    /// The dated entry of the last run, if there is one.
    std::shared_ptr<ItemData> getItemData() const;

    /// Fixes the price and the repayments of a new owned copy.
    void onBuyGet();
    /// The month's instalment, or a month of arrears. A forced sale takes the copy out of the owned list.
    void onNextMonth();
    /// Ends the loan when its term is over.
    void onTime();
    void addSell();

    // Texts (WrokTexts.cpp).

    /// The text of an award list, as toasts show it.
    static std::string getSXListString(const DataList& list);
    /// It also makes the row of a joined group untappable.
    std::string getItemInfo() override;
    /// The confirmation's title and body.
    std::string getBuyName() const { return getInfo11() + "  " + getName1(); }
    std::string getMessageInfo() const;
    /// Costs, requirements and awards.
    std::string getMessage1() const;
    /// The terms of a loan or a purchase.
    std::string getMessage2() const;
    /// Why an item on loan cannot be sold from the bag.
    std::string getMessage3() const;
    /// The sale of an item that is owned outright, of one on loan, and the latter in full detail.
    std::string getMessage4() const;
    std::string getMessage5() const;
    std::string getMessage55() const;
    /// The end of a lease.
    std::string getMessage6() const;
    /// The monthly repayment.
    std::string getMessage7() const;
    std::string getSellInfo() const;

    int num1 = 0;  ///< months in arrears
    int num2 = 0;
    int state2 = 0;       ///< 1 while an instalment is missed
    Money goldAward = 0;  ///< the money in `awardArray`
    int loan_year = 0;    ///< years of the term completed
    int loan_month = 0;   ///< instalments paid
    int loan_num = 0;     ///< months towards the next year of the term
    /// The follow-up list that the sub-menu handed down.
    std::string setType9;
    /// The price, the repayments and the player's age at the purchase.
    Money buyPirce = 0;
    Money buyPirceYearly = 0;
    Money buyMonthRepayment = 0;
    int buyYear = 0;
    int ok = 0;  ///< 1 when the last game of chance was won
    bool isClick = true;
    /// The cast member that it is done for.
    std::shared_ptr<FriendParameter> myFriend;
    /// The awards applied last.
    DataList awardArray;
    /// Follow-up messages that the last run put in place of the row's.
    IdList setMessageArrayID;

private:
    bool isDateReady();
    bool payForProperty() const;
    bool testCosts(bool consume) const;

    DataList playGameOfChance();
    void applyTypeEffects(DataList& awards);
    void changeWork();
    void takeWork() const;
    void quitJob();
    void storeOwnedCopy() const;
    void runFollowUp() const;

    double getYearlyDue() const;
    int getMonthsRented() const;
    void payInstalment();
    void stayInArrears();
    void tellArrears(bool secured) const;

    std::string getRowNote() const;
    std::string getRepaymentTerms() const;
};

}  // namespace life
