/*
 * Decides what a careful player does with a month and how she answers the game's questions. The
 * month runs from large matters to small: people, home and work first, then belongings and
 * property at intervals, and last the stamina that is left. The choices rest on shared state: the
 * listed offers, the money held in reserve and the worth of each attribute, which are renewed as
 * the month goes on. An offer is scored by worthOf(), admitted by mayChoose() and carried out by
 * perform().
 */
#include "tools/autoplay/Planner.h"

#include <algorithm>

#include "life/managers/RoleManage.h"
#include "life/records/EventParameter.h"
#include "life/records/GZParameter.h"
#include "life/state/GameData.h"
#include "tools/autoplay/Weights.h"

namespace autoplay {
namespace {

using namespace life;
using namespace weights;
/// A gift's flag: it is given for watching an advert.
constexpr int kGivenForAnAdvert = 1;

// The steps must be in rising order of `below`. The search leaves out the last step, which is then
// the answer when no other matches: with steps below 20, below 50 and a last one, a level of 30
// takes the second and 80 the last.
template <std::size_t Count>
double worthAt(const Step (&steps)[Count], int attribute) {
    const double level = gameData().getSXValue(attribute);
    return std::find_if(steps, steps + Count - 1, [level](const Step& step) { return level < step.below; })->worth;
}

/// The kinds that compete for a month's stamina. The others are large matters or dates, each with a rule of its own.
bool isEveryday(int type) {
    switch (type) {
        case ActivityType::Date:
        case ActivityType::Rental:
        case ActivityType::Property:
        case ActivityType::Loan:
        case ActivityType::Job:
        case ActivityType::Business:
        case ActivityType::Group:
        case ActivityType::Investment: return false;
        default: return true;
    }
}

}  // namespace

void Planner::spendMonth() {
    notePeople();
    refreshOffers();
    reserve_ = reserve();
    findAHome();
    findWork();
    if (gameData().month % kMonthsBetweenReviews == 0) {
        manageBelongings();
        tradeUp();
        buyProperty();
        liveInHighSociety();
    }
    keepInTouch();
    // The large matters may have changed the mode, the cast, the savings or the debts, so offers
    // and reserve are renewed before the wants are weighed from them.
    refreshOffers();
    reserve_ = reserve();
    weighWants();
    raiseChildren();
    goOut();
    if (chance(kWhim)) followAWhim();
    spendStamina();
}

// Lists again when age, mode or size of the cast has changed, not merely the month. A new list
// forgets each retryFrom and leaves earlier Offer pointers dangling, so none may be kept across
// this call.
void Planner::refreshOffers() {
    const GameData& life = gameData();
    const std::tuple now(life.year, life.gameModel, life.roleList.size());
    if (std::exchange(listedFor_, now) != now) offers_ = listOffers();
}

std::vector<Offer*> Planner::offersOfType(int type) {
    std::vector<Offer*> found;
    for (Offer& offer : offers_) {
        if (offer.type == type) found.push_back(&offer);
    }
    return found;
}

void Planner::weighWants() {
    GameData& life = gameData();
    wants_.clear();
    wants_.raise(Attr::Health, worthAt(kWorthOfHealth, Attr::Health));
    wants_.raise(Attr::Mood, worthAt(kWorthOfMood, Attr::Mood));
    // The more she earns and has saved, the larger the divisor and the less further money is
    // worth. Below the reserve its worth is multiplied by a factor of its own.
    const double ease = kEaseOfMoney + kEaseFromPay * income() + kEaseFromSavings * savings();
    wants_.raise(Attr::Money,
                 kWorthOfMoney * temperament_.thrift * (savings() < reserve_ ? kWorthOfMoneyBelowReserve : 1) / ease);

    wants_.raise(Attr::Charm, kWorthOfCharm, kEnoughCharm);
    wants_.raise(Attr::Intelligence, kWorthOfASkill);
    wants_.raise(Attr::EmotionalIntelligence, kWorthOfASkill);
    wants_.raise(Attr::Popularity,
                 kWorthOfPopularity / (kPopularityBase + kPopularityShare * life.getSXValue(Attr::Popularity)));
    wants_.raise(Attr::Prestige,
                 life.gameModel == GameMode::HighSociety ? kWorthOfPrestigeInSociety : kWorthOfPrestige);
    wants_.pursue(temperament_.dreams, kWorthOfADream);
    weighPeople();

    // The skills that her work pays for, and those that her next step asks for.
    if (life.wrokID != 0 && !life.hasSX(Attr::Retired)) {
        for (const DataA& weight : WrokParameter(life.wrokID).getGZ().getSXIDListArray11()) {
            wants_.raise(weight.id,
                         weight.value * (temperament_.ambitious ? kAmbitiousWorthOfWorkSkills : kWorthOfWorkSkills));
        }
    }
    if (const int goal = careerGoal()) wants_.pursue(WrokParameter(goal).getSXID3(), kWorthOfAGoal);

    // What stands between her and the activities that teach those.
    for (const Offer& offer : offers_) {
        // A single pass in list order: what is pursued for one offer can make a later one count as
        // teaching a goal, but earlier offers are not looked at again. Health and mood never count
        // as goals here.
        if (offer.requirements.empty() || !isEveryday(offer.type)) continue;
        const auto teachesAGoal = [this](const DataA& effect) {
            return effect.value > 0 && effect.id != Attr::Health && effect.id != Attr::Mood &&
                   wants_.of(effect.id) >= kWorthOfADream;
        };
        if (std::any_of(offer.effects.begin(), offer.effects.end(), teachesAGoal)) {
            wants_.pursue(offer.requirements, kWorthOfAGoal);
        }
    }
}

// Novelty adds a bonus, and repeats within the year divide the worth: if kBoredom were 0.5, a
// worth of 6 would fall to 3 after two runs. The price is taken off afterwards, so boredom does
// not make it smaller.
double Planner::worthOf(const Offer& offer) const {
    double worth = wants_.worthOf(offer.effects) + wants_.worthOfRunning(offer.id());
    if (offer.type == ActivityType::PartTime) worth += wants_.worthOf(offer.activity->getAwardArray());
    const int runsThisYear = countOf(gameData().myYearMonthParameter.wrokIDList, offer.id());
    worth = runsThisYear == 0 ? worth + kWorthOfAChange : worth / (1 + kBoredom * runsThisYear);
    return worth - offer.price * wants_.of(Attr::Money);
}

bool Planner::mayChoose(const Offer& offer) const {
    GameData& life = gameData();
    const WrokParameter& activity = *offer.activity;
    // In an emergency she may spend the reserve as well. With savings of 1000 and a reserve of
    // 800, a price of 300 is normally refused but then allowed. Free offers skip the test, even
    // when savings are below the reserve.
    const bool emergency = std::max(wants_.of(Attr::Health), wants_.of(Attr::Mood)) >= kWorthInAnEmergency;
    if (offer.price > 0 && offer.price > savings() - (emergency ? 0 : reserve_)) return false;

    switch (offer.type) {
        case ActivityType::Course:
            if (!activity.isXXReady() || activity.isBuildSXMax()) return false;
            break;
        case ActivityType::GameOfChance:
            if (!activity.isXXReady()) return false;
            break;
        case ActivityType::Gift:
            if (activity.isNumOver() ||
                (activity.getType21() == kGivenForAnAdvert && temperament_.patienceForAdverts == 0))
                return false;
            break;
        case ActivityType::OtherRental:
            // Another rental is ruled out while she has a lease or already holds this item.
            if (!life.zuHomeListID.empty() || life.getItemData(offer.id())) return false;
            break;
        default: break;
    }
    if (offer.partner && !mayDate(*offer.partner)) return false;
    return offer.isOpen();
}

// Something that she has never done, whatever it is worth.
void Planner::followAWhim() {
    std::vector<Offer*> untried;
    for (Offer& offer : offers_) {
        const bool isNew = isEveryday(offer.type) && countOf(gameData().wrokListID, offer.id()) == 0;
        // mayChoose() still applies, so a whim cannot break into the reserve outside an emergency.
        if (isNew && offer.price <= kMostOfSavingsForAWhim * savings() && mayChoose(offer)) untried.push_back(&offer);
    }
    if (!untried.empty()) perform(*anyOf(untried));
}

void Planner::spendStamina() {
    GameData& life = gameData();
    // The bound ends the month even if runs keep succeeding without using up her stamina.
    for (int tries = 0; tries < kMostTriesAMonth && !hands.isLifeOver(); ++tries) {
        const double stamina = life.getSXValue(Attr::Stamina);
        Offer* best = nullptr;
        double bestYield = 0;
        for (Offer& offer : offers_) {
            if (offer.stamina > stamina || !isEveryday(offer.type)) continue;
            // Worth is compared per point of stamina; the lower bound keeps an offer that needs
            // none from dividing by zero.
            const double yield = worthOf(offer) * between(kMoodiness) / std::max(offer.stamina, kLeastStaminaCounted);
            // bestYield starts at 0, so an offer worth nothing or less is never taken and stamina
            // may be left over. mayChoose() is asked only of an offer that would take the lead.
            if (yield <= bestYield || !mayChoose(offer)) continue;
            best = &offer;
            bestYield = yield;
        }
        if (!best) return;
        perform(*best);
        if (life.getSXValue(Attr::Stamina) <= 0) return;
        // The run has changed her levels and savings, so the next choice needs fresh wants.
        weighWants();
    }
}

// What was refused, or is free, rests until the next month.
bool Planner::perform(Offer& offer, int answer) {
    const bool ran = offer.partner ? goOnDate(offer) : hands.perform(offer.route, answer);
    // isOpen() compares retryFrom with the month of the life: refused in month 200, the offer
    // opens again in 201. Without this, spendStamina() could pick the same refused or free offer
    // until its tries ran out.
    if (!ran || offer.stamina == 0) offer.retryFrom = gameData().months + 1;
    return ran;
}

bool Planner::accepts(const EventParameter& event) {
    if (event.getType() == EventType::Proposal) {
        // A dreamHusband of 0 means that she has none, and then being courted is not enough for a
        // yes.
        const bool isHerDream = event.myFriendParameter->id == temperament_.dreamHusband;
        return isHerDream || (temperament_.dreamHusband != 0 && event.myFriendParameter == beloved());
    }
    if (event.getType() == EventType::Divorce) return chance(kAcceptsADivorce);
    const auto cost = static_cast<double>(event.getUseGold());
    if (cost > 0 && cost > savings() - reserve_) return false;
    const double gain = wants_.worthOf(event.getSXIDListArray10()) + wants_.worthOf(event.getUseList18());
    // Gain against cost only shifts the odds; the limit on what she can pay, above, is firm.
    return chance(gain >= cost * wants_.of(Attr::Money) ? kAcceptsAGain : kAcceptsALoss);
}

bool Planner::guessesRight() { return chance(kGuessesRight); }

bool Planner::watchesAdvert() { return chance(temperament_.patienceForAdverts); }

}  // namespace autoplay
