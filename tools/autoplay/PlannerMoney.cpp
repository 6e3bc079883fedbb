/*
 * Handles the planner's home, work, debts, property and life in high society. Most decisions weigh
 * savings less the reserve, which covers instalments and the coming rent, against a price, and
 * income against monthly repayments. The career goal steers several of them: findWork() pursues
 * it, buyProperty() sets money aside for it, and tradeUp() waits while it is a business. Offers
 * are carried out through perform() or the hands, while things she already owns go through the
 * dialog in dealWith().
 */
#include <algorithm>

#include "life/actions/GiftActions.h"
#include "life/actions/StatusActions.h"
#include "life/managers/CJManage.h"
#include "life/managers/FDManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/GiftParameter.h"
#include "life/records/TZData.h"
#include "life/state/GameData.h"
#include "tools/autoplay/Planner.h"
#include "tools/autoplay/Rows.h"
#include "tools/autoplay/Weights.h"

namespace autoplay {
namespace {

using namespace life;
using namespace weights;

double instalments() {
    Money sum = 0;
    for (const auto& item : gameData().userWrokList) sum += item->isOnLoan() ? item->getMonthRepayment() : 0;
    return static_cast<double>(sum);
}

// Gives 0 when she owns no home, and the callers read it as just that.
double bestOwnedFactor() {
    double best = 0;
    for (const auto& item : gameData().userWrokList) best = std::max(best, item->isHome() ? item->getValue19() : 0);
    return best;
}

double salaryOf(int work) { return WrokParameter(work).getSX_CN_TO_ID().value; }

bool isWorking() { return gameData().wrokID != 0 && !gameData().hasSX(Attr::Retired); }

}  // namespace

double Planner::savings() { return gameData().getSXValue(Attr::Money); }

// Counts as 0 without work or in retirement, which also rules out new instalments wherever they
// are measured against income.
double Planner::income() { return isWorking() ? gameData().getSXValue(Attr::Salary) : 0; }

double Planner::reserve() {
    const GameData& life = gameData();
    double needed = kInstalmentsInReserve * instalments();
    if (!life.zuHomeListID.empty()) {
        // The next rent, less what she will have earned by then.
        const auto lease = life.getItemData(life.zuHomeListID.front());
        // Pay expected before the rent falls due is taken off. With a rent of 12000, 3 months
        // left, an income of 1000 and half of pay counted, 10500 is still needed. The floor of 0
        // keeps ample pay from eating into the sum held for instalments.
        const int monthsLeft = kMonthsPerYear - lease->getMonth();
        needed += std::max(0.0, static_cast<double>(lease->price) - monthsLeft * income() * kPayCountedOnForRent);
    } else if (life.year >= kStartsSavingForRent && bestOwnedFactor() == 0) {
        // A cheapest of 0 means that none has been seen yet. It looks at the workbook's rentals,
        // not just those offered at her age.
        Money cheapest = 0;
        for (const int id :
             rowsWhere<WrokParameter>([](const auto& row) { return row.isType(ActivityType::Rental); })) {
            const Money rent = WrokParameter(id).getUseGold();
            if (cheapest == 0 || rent < cheapest) cheapest = rent;
        }
        needed += static_cast<double>(cheapest);
    }
    return needed;
}

// A better home raises the salary, so a dearer one can pay for itself. None, when her own home does best.
Offer* Planner::bestRental() {
    // Divides out the factor of her present home, so that homes are compared on the same bare pay.
    // An income of 1200 at factor 1.2 is 1000 bare, or 12000 a year, and a factor of 1.5 is then
    // worth 18000 before comfort and rent. The lower bound of 1 avoids a division by zero.
    const double yearlyPay = kMonthsPerYear * income() / std::max(1.0, gameData().getSXValue(Attr::HomeFactor));
    const double worthOfFactor = yearlyPay * (1 + kTenthsInAFactor * temperament_.loveOfComfort);
    const double owned = bestOwnedFactor();
    Offer* best = nullptr;
    // With a home of her own, a rental must beat it after rent. Without one, the huge negative
    // start lets any affordable rental win, even when every one is a net loss.
    double bestNet = owned > 0 ? worthOfFactor * owned : -1e18;
    for (Offer* rental : offersOfType(ActivityType::Rental)) {
        const double net = worthOfFactor * rental->activity->getValue19() - rental->price;
        // Measured against all her savings, since the reserve itself may hold money for the rent.
        if (rental->price > savings() || net <= bestNet) continue;
        best = rental;
        bestNet = net;
    }
    return best;
}

bool Planner::renewsLease() {
    const Offer* best = bestRental();
    // Renews if the present rental is still the best, or if nothing suits and she has no home to
    // fall back on. Needs a lease in force, because it reads the first one.
    return best ? best->id() == gameData().zuHomeListID.front() : bestOwnedFactor() == 0;
}

void Planner::findAHome() {
    const GameData& life = gameData();
    if (life.year < kMovesOut) return;
    if (life.zuHomeListID.empty()) {
        if (Offer* rental = bestRental()) perform(*rental);
        return;
    }
    // Tapping the rented home ends the lease, with a refund.
    for (Offer* rental : offersOfType(ActivityType::Rental)) {
        // Her own home must be at least as good, and the item data shows that this rental is the
        // one she holds.
        const bool outgrown = bestOwnedFactor() >= rental->activity->getValue19();
        if (outgrown && life.getItemData(rental->id())) hands.perform(rental->route);
    }
}

// Moves careerStep_ forward past work that she holds or has grown too old for, and never back.
// Work that she is still too young for stays the goal. With a plan of A, B and C, holding A makes
// B the goal, and losing A later does not bring it back.
int Planner::careerGoal() {
    const GameData& life = gameData();
    const IdList& plan = temperament_.careerPlan;
    if (life.hasSX(Attr::Retired)) return 0;
    for (; careerStep_ < plan.size(); ++careerStep_) {
        const WrokParameter work(plan[careerStep_]);
        const bool tooLate = !work.isAge(false) && life.year > work.getRange(ActivityCol::Ages).high;
        if (life.wrokID != work.id && !tooLate) return work.id;
    }
    return 0;
}

void Planner::findWork() {
    GameData& life = gameData();
    if (life.hasSX(Attr::Retired) || !life.hasSX(Attr::Homes)) return;

    const int goal = careerGoal();
    Offer* bestPaid = nullptr;
    for (Offer& work : offers_) {
        const bool isJob = work.type == ActivityType::Job;
        // The goal is considered even while she works; other jobs only while she has no work.
        if (work.id() != goal && !(isJob && life.wrokID == 0)) continue;
        if (!work.isOpen()) continue;
        if (work.price > 0 && work.price > savings() - reserve_) {
            // Borrows just the shortfall: a price of 50000 with 20000 free asks for 30000. The
            // work itself is passed over in this round and can be taken in a later month.
            if (temperament_.ambitious) borrow(work.price - (savings() - reserve_));
            continue;
        }
        if (work.id() != goal) {
            if (!bestPaid || salaryOf(work.id()) > salaryOf(bestPaid->id())) bestPaid = &work;
        } else if (isJob && life.wrokID != 0 && salaryOf(goal) < kBearablePayCut * income()) {
            // The goal would cut her pay too far, so she skips that step for good. If the bearable
            // share were 0.8, an income of 1000 would rule out a salary under 800.
            ++careerStep_;
        } else {
            return takeUp(work);
        }
    }
    if (bestPaid) return takeUp(*bestPaid);

    const bool feelsStrong = life.getSXValue(Attr::Health) > kStrongHealth && life.getSXValue(Attr::Mood) > kStrongMood;
    if (temperament_.ambitious && feelsStrong && life.wrokIDType == WorkKind::Employee && chance(kWorksOvertime)) {
        for (Offer* job : offersOfType(ActivityType::Job)) {
            // Goes to the job that she already holds; the second answer is what asks for overtime
            // rather than for leaving.
            if (job->id() == life.wrokID) hands.perform(job->route, Answer::SecondOk);
        }
    }
}

// The smallest loan that covers the amount, if her pay can carry it.
void Planner::borrow(double amount) {
    if (roleManage().isLoan()) return;
    Offer* smallest = nullptr;
    for (Offer* loan : offersOfType(ActivityType::Loan)) {
        const WrokParameter& terms = *loan->activity;
        const double monthly = instalments() + static_cast<double>(terms.getMonthRepayment());
        // The loan must cover the amount and several months of all instalments, its own included.
        // For 30000, with 1000 a month and 3 months in reserve, it must bring at least 33000.
        const bool covers = static_cast<double>(terms.getLoanPrice()) >= amount + kInstalmentsInReserve * monthly;
        if (!covers || monthly > kMostOfIncomeForInstalments * income() || !loan->isOpen()) continue;
        if (!smallest || terms.getLoanPrice() < smallest->activity->getLoanPrice()) smallest = loan;
    }
    if (smallest) perform(*smallest);
}

// Tapping the work that she holds resigns from it or closes it. A business needs no notice to an employer.
void Planner::takeUp(Offer& work) {
    const GameData& life = gameData();
    // Any work must be left for a new job, but for a business only one that she owns.
    if (life.wrokID != 0 && (work.type == ActivityType::Job || life.wrokIDType == WorkKind::Owner)) {
        Route held = work.route;
        // Only the last id changes, so the held work is looked for in the list that holds the new
        // one.
        held.rows.back() = life.wrokID;
        hands.perform(held);
        // She still has the old work, so the new one is not taken up.
        if (life.wrokID != 0) return;
    }
    perform(work);
}

void Planner::buyProperty() {
    GameData& life = gameData();
    const double owned = bestOwnedFactor();
    // Keeps a month's income back on top of the reserve.
    double spare = savings() - reserve_ - income();
    if (const WrokParameter goal(careerGoal()); goal.isType(ActivityType::Business)) {
        const bool homeComesFirst = owned == 0 && life.year >= kWantsHerOwnHome;
        // Once she meets the other terms of the business that she aims for, its price is set
        // aside, unless a first home is more pressing.
        if (!homeComesFirst && goal.isSXTJ(false, false)) spare -= static_cast<double>(goal.getUseGold());
    }

    Offer* best = nullptr;
    for (Offer* property : offersOfType(ActivityType::Property)) {
        const WrokParameter& terms = *property->activity;
        if (!property->isOpen()) continue;
        if (terms.isCar()) {
            // A car comes only after a home, and must beat the best that she has had.
            const bool stepUp = owned > 0 && terms.getValue19() > life.getSXValue(Attr::BestCar);
            if (stepUp && spare > kLuxuryMargin * property->price && chance(kBuysABetterCar)) perform(*property);
            continue;
        }
        const bool stillRising = temperament_.ambitious && life.year < terms.getValue18();
        // For a mortgage, the down payment must fit into the spare money and all instalments
        // together into a share of her income.
        const bool mortgageFits =
            terms.getType14() == 1 && life.year < kTooOldForAMortgage &&
            spare >= static_cast<double>(terms.getBuyPrice1()) &&
            instalments() + static_cast<double>(terms.getMonthRepayment()) <= kMostOfIncomeForInstalments * income();
        // A home must raise her factor or, if she is ambitious, still be rising in price; and she
        // must be able to pay for it in one of the two ways.
        if (!(terms.getValue19() > owned || stillRising) || !(spare >= property->price || mortgageFits)) continue;
        if (!best || terms.getValue19() > best->activity->getValue19()) best = property;
    }
    // Pays in full when savings less the reserve allow it, else takes the mortgage. This test
    // leaves out the month's income that `spare` kept back, so a home picked for its mortgage can
    // still be paid outright.
    if (best) perform(*best, savings() - reserve_ >= best->price ? Answer::Ok : Answer::SecondOk);
}

// Once homes have stopped rising, several small ones are worth less to her than one that raises her pay.
void Planner::tradeUp() {
    auto homes = CJManage::instance().getHomeListArray();
    if (homes.empty() || !isWorking() || instalments() > 0 || gameData().year < homes.front()->getValue18()) return;
    if (WrokParameter(careerGoal()).isType(ActivityType::Business)) return;

    double means = savings() - reserve_ - income();
    // Counts the sale of all her homes, to see what is within reach before any is sold.
    for (const auto& home : homes) means += static_cast<double>(home->getSellPrice());
    Offer* best = nullptr;
    double factor = bestOwnedFactor() + kStepWorthMoving;
    for (Offer* property : offersOfType(ActivityType::Property)) {
        const WrokParameter& terms = *property->activity;
        // The bar rises with each home found, so the highest factor wins, and the later one on a
        // tie.
        if (!terms.isHome() || terms.getValue19() < factor || property->price > means || !property->isOpen()) continue;
        best = property;
        factor = terms.getValue19();
    }
    if (!best) return;
    for (const auto& home : homes) {
        // Savings are read anew before each sale, so she sells no more than needed. With 100 free,
        // a price of 500 and homes that fetch 300, 200 and 250, the first two go and the third
        // stays.
        if (savings() - reserve_ < best->price) dealWith(home, Answer::Ok);
    }
    perform(*best);
}

// She settles a debt early when she can, and sells the least of what she owns when she cannot pay her way.
void Planner::manageBelongings() {
    const auto& owned = gameData().userWrokList;
    // Holds a share in the record, which stays alive even when the dialog takes it off the owned
    // list.
    std::shared_ptr<WrokParameter> item;
    int answer = Answer::Ok;
    // Sells only with more than one thing left, so the last is kept even when cash is short.
    if (savings() < instalments() + kLeastCash && !isWorking() && owned.size() > 1) {
        item = *std::min_element(owned.begin(), owned.end(),
                                 [](const auto& a, const auto& b) { return a->getSellPrice() < b->getSellPrice(); });
    } else {
        for (const auto& debt : owned) {
            const bool isLoan = debt->isType(ActivityType::Loan);
            if (!(debt->isOnLoan() || isLoan) || static_cast<double>(debt->getBackPrice()) > savings() - reserve_)
                continue;
            item = debt;
            // For a loan the first answer repays it; for property on instalments the second does,
            // since the first would sell it. Later debts replace earlier ones, so one debt is
            // settled per review, the last that she can afford.
            answer = isLoan ? Answer::Ok : Answer::SecondOk;
        }
    }
    if (item) dealWith(item, answer);
}

void Planner::dealWith(const std::shared_ptr<WrokParameter>& item, int answer) {
    if (const Route route = routeToMenu(MenuType::OwnedItems); route.button && hands.follow(route)) {
        hands.tap(item);
        hands.confirm(answer);
    }
    // Runs whether or not the menu was reached, so that the next action starts from the status
    // screen.
    hands.backToStatusScreen();
}

void Planner::liveInHighSociety() {
    GameData& life = gameData();
    if (life.gameModel == GameMode::Ordinary) {
        if (life.getSXValue(Attr::TotalAssets) < StatusActions::kAssetsForHighSociety || hands.isLifeOver()) return;
        StatusActions::onModel();
        // Returns after the change of mode, so groups, investments and gifts wait for a later
        // review.
        return hands.confirm();
    }

    for (Offer& offer : offers_) {
        // With a margin of 3, an offer at 100 needs more than 300 above the reserve.
        const bool affordable = offer.isOpen() && savings() - reserve_ > kLuxuryMargin * offer.price;
        if (offer.type == ActivityType::Group) {
            if (affordable && countOf(life.wrokListID, offer.id()) == 0) perform(offer);
        } else if (offer.type == ActivityType::Investment) {
            const TZData investment = offer.activity->getTZData();
            const bool due = investment.isTZ() && investment.myItemData->isTimeFinish(investment.getTime());
            const bool tempted =
                !investment.isTZ() && affordable && chance(investment.getFinishRate() / kInvestmentCaution);
            // A finished investment is collected whatever her savings; a new one must be
            // affordable, and a higher finishing rate makes it likelier.
            if (due || tempted) hands.perform(offer.route);
        }
    }

    const auto gifts = FDManage::instance().getAllGiftList();
    if (gifts.empty()) return;
    if (const Route sale = routeToMenu(MenuType::Gifts); sale.button && hands.follow(sale)) {
        // Gives away one gift per review, picked from all that she holds.
        GiftActions::offerToCharity(anyOf(gifts));
    }
    hands.backToStatusScreen();
}

}  // namespace autoplay
