/*
 * Carries out one run of an activity: addUserSX works out the awards, lets the activity's type add
 * its own effect, then either gives the awards or puts a copy of the record among the belongings.
 * After that it dates the run, reports it to WrokManage and starts what follows from it. The steps
 * share awardArray, goldAward and ok on the record, and the live GameData, where work, gifts and
 * rentals are kept. The order matters, since applyTypeEffects may replace the awards before they
 * are given.
 */
#include "life/managers/MessageManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/MenuParameter.h"
#include "life/records/PartTimePay.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "runtime/core/Random.h"

namespace life {
namespace {

constexpr int kOvertimeExperience = 5;
constexpr int kFuneralRelation = 5;

// A game of chance: beginner's luck lasts to 23, and after that skill must keep up with age.
constexpr int kLastLuckyAge = 23;
constexpr double kBeginnersChance = 90;
constexpr double kLeastChance = 10;
constexpr int kChanceLostPerYear = 7;
constexpr int kBaseWinnings = 500;
constexpr int kPerkWinningsFactor = 10;

}  // namespace

void WrokParameter::addUserSX() {
    const auto self = share(*this);
    // Counted before the run does anything, so that a larger count at the end means some step has
    // already written a line.
    const std::size_t linesBefore = gameData().allRiJiList.size();
    runInit();
    ok = 0;
    DataList awards = isType(ActivityType::GameOfChance) ? playGameOfChance() : getSXIDListArray();
    applyTypeEffects(awards);

    if (isAddUserSX()) {
        // Both lists go through one addAward call because it overwrites awardArray and goldAward;
        // a second call would leave only the later list in them.
        append(awards, getAwardArray());
        changeWork();
        addAward(std::move(awards));
    } else {
        storeOwnedCopy();
    }

    addWrokListID();
    WrokManage::instance().addWrokTypeIDListInfo(self);
    runFollowUp();
    // A home she buys is always told: when neither its own lines nor a scene of it fits (a home of a kind she has
    // bought many times), the diary has a line of its own for it.
    if (isHome() && !isAddUserSX() && gameData().allRiJiList.size() == linesBefore)
        MessageManage::instance().addMessageID(MessageId::HomeBoughtAgain);
}

// A loss returns an empty list and leaves ok at 0. With a skill of 60 and a draw of 0.5, a win is
// 500 + 0.5 * 500 * 60 / 100 = 650, or 6500 with the perk.
DataList WrokParameter::playGameOfChance() {
    if (!isGetGold()) return {};
    ok = 1;
    const double skill = gameData().getSXValue(getType9());
    Money winnings = runtime::toInt64(kBaseWinnings + runtime::randomReal() * kBaseWinnings * skill / 100);
    if (gameData().getSXValue(Attr::PerkLuck) == 1) winnings *= kPerkWinningsFactor;
    return {DataA::getID_Value(Attr::Money, winnings)};
}

// Only the month's first game can win; later ones still cost.
bool WrokParameter::isGetGold() const {
    if (!isXXReady()) return false;
    const GameData& life = gameData();
    // With a skill of 80, age 24 gives 80 - 2 * 7 = 66 and age 30 gives 80 - 8 * 7 = 24. Age 35
    // gives 80 - 13 * 7 = -11, which the floor below lifts to 10.
    const double chance = life.year <= kLastLuckyAge
                              ? kBeginnersChance
                              : life.getSXValue(getType9()) - (life.year - kLastLuckyAge + 1) * kChanceLostPerYear;
    return runtime::randomReal() * 100 < std::max(chance, kLeastChance);
}

bool WrokParameter::isXXReady() const { return countOf(gameData().myMonthParameter.wrokIDList, id) == 0; }

void WrokParameter::applyTypeEffects(DataList& awards) {
    const SystemData& selection = systemData();
    if (isType(ActivityType::Gift)) {
        const int relation = selection.myMenuParameter ? selection.myMenuParameter->getType5() : 0;
        // Replaces the list from the sheet: a gift gives only its relation points, under the
        // attribute id of the selected menu row, or id 0 with no row selected.
        awards = {DataA::getID_Value(relation, getValue18())};
        addGift();
    } else if (isType(ActivityType::Loan)) {
        // Paid here, ahead of the choice in addUserSX, so the money arrives even when the loan
        // itself goes to the owned list.
        addAward(awards);
    } else if (isType(ActivityType::Date)) {
        if (selection.myFriendParameter) selection.myFriendParameter->addYH(getUseTL());
    } else if (isSingle(ActivityId::Overtime)) {
        gameData().addWrokTypeList(kOvertimeExperience);
    } else if (isSingle(ActivityId::Funeral)) {
        if (myFriend) myFriend->addGXValue1(kFuneralRelation);
    }
}

void WrokParameter::addGift() const {
    GameData& life = gameData();
    ++life.giftListID[id];
    // Without a selected receiver only the count by activity goes up; the life log needs the
    // receiver for its key.
    if (const auto& receiver = systemData().myFriendParameter) {
        ++life.logMonthParameter.giftList[receiver->getGiftKey1(id)];
    }
}

DataList WrokParameter::getAwardArray() const { return isType(ActivityType::PartTime) ? partTimePay(id) : DataList(); }

// Running the job that is held quits it. A business replaces whatever work there was.
void WrokParameter::changeWork() {
    if (isType(ActivityType::Business)) {
        gameData().wrokIDType = WorkKind::Owner;
        takeWork();
    } else if (isWrok()) {
        gameData().wrokID != 0 ? quitJob() : takeWork();
    }
}

// Sets both pay attributes outright, so nothing of an earlier salary carries over.
void WrokParameter::takeWork() const {
    GameData& life = gameData();
    life.wrokID = id;
    life.joinWrokMonth = life.months;
    const Money salary = getSX_CN_TO_ID().wholeValue();
    life.setSXValue(Attr::Salary, salary);
    life.setSXValue(Attr::BaseSalary, salary);
}

void WrokParameter::quitJob() {
    GameData& life = gameData();
    life.wrokID = 0;
    setMessageArrayID = {MessageId::Resigned};
    // GameData::pension works from Attr::Salary, so it comes to 0 once this has run.
    for (const int pay : {Attr::Salary, Attr::BaseSalary, Attr::SalaryBonus}) life.setSXValue(pay, 0);
}

// A copy is stored because addWrokList writes a key and the bag mark into what it is given, and
// this record must stay free of them.
void WrokParameter::storeOwnedCopy() const {
    auto copy = std::make_shared<WrokParameter>(*this);
    // Reads the answer of the confirmation dialog, so no other dialog may be answered in between.
    // A loan counts as borrowed whatever the answer.
    const bool borrowed = YesNoDialog::okID() == Answer::SecondOk || isType(ActivityType::Loan);
    copy->state = borrowed ? OwnedState::OnLoan : OwnedState::Paid;
    gameData().addWrokList(std::move(copy));
}

void WrokParameter::addAward(DataList list, bool toast) {
    awardArray = std::move(list);
    goldAward = getGoldValue(awardArray);
    // With myFriend set, the award is toasted even if the caller passes false.
    getRole().addAwardArray(awardArray, toast || myFriend);
}

void WrokParameter::addWrokListID() const {
    gameData().stampItemData(id, getUseGold());
    if (isType(ActivityType::Rental)) gameData().zuHomeListID.push_back(id);
}

void WrokParameter::runFollowUp() const {
    if (getType10() == ActivityResult::Chain) {
        WrokManage::instance().addRunID(getSheetInt(ActivityCol::FollowUp), myFriend);
    } else if (isChatType()) {
        MessageManage::instance().onMessage1();
    }
}

}  // namespace life
