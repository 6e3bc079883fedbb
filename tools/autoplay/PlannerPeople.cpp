#include <algorithm>
#include <map>
#include <tuple>

#include "life/managers/RoleManage.h"
#include "life/records/EventParameter.h"
#include "life/state/GameData.h"
#include "tools/autoplay/Planner.h"
#include "tools/autoplay/Weights.h"

namespace autoplay {
namespace {

using namespace life;
using namespace weights;

bool isSuitor(const FriendParameter& character) {
    return character.isBoyFriend() && !character.isDead() && character.mary == Marriage::Never;
}

}  // namespace

Planner::Person Planner::beloved() const {
    if (const Person& husband = roleManage().myMaryRole) return isNeglected(*husband) ? nullptr : husband;
    if (temperament_.dreamHusband == 0 || gameData().year >= kLastAgeForCourting) return nullptr;
    if (Person dream = roleManage().getRoleID(temperament_.dreamHusband); dream && isSuitor(*dream)) return dream;
    if (gameData().year < temperament_.settlesAt) return nullptr;
    if (Person chosen = roleManage().getRoleID(chosenLove_); chosen && isSuitor(*chosen)) return chosen;
    return closestSuitor();
}

Planner::Person Planner::closestSuitor(const std::set<int>& besides) {
    Person closest;
    for (const Person& man : gameData().roleList) {
        if (!isSuitor(*man) || besides.contains(man->id)) continue;
        if (!closest || man->getGXValue1() > closest->getGXValue1()) closest = man;
    }
    return closest;
}

bool Planner::isNeglected(const FriendParameter& character) const {
    return temperament_.neglectsMarriage && character.isMary() && gameData().getSXValue(Attr::Marriages) == 1;
}

void Planner::weighPeople() {
    const Person love = beloved();
    for (const Person& character : gameData().roleList) {
        if (character->isChild() || character->isDead() || isNeglected(*character)) continue;
        const int relationship = character->getType8();
        const double care =
            temperament_.warmth * (character->isBoyFriend() && character != love ? kCareForASuitor : kCareForAFriend);
        wants_.raise(relationship, care, kWarmRelationship);
        wants_.raise(relationship, kCareWhenCool * care, kCoolRelationship);
    }
    if (!love) return;
    wants_.raise(love->getType8(), kCareForHerLove * temperament_.warmth);
    if (love->isMary()) return wants_.raise(love->getType8(), kWorthOfCourting, kCoolRelationship);
    wants_.pursue(EventParameter(love->getSheetInt(RoleCol::Proposal)).getMaryTJ(), kWorthOfCourting);
}

// A chat and a message cost nothing but the trouble.
void Planner::keepInTouch() {
    GameData& life = gameData();
    const Person love = beloved();
    for (const Person& character : std::vector(life.roleList)) {
        if (!character->isFriend() || character->isDead() || isNeglected(*character)) continue;
        // She calls on a friend now and then, and on no one less often than once in a while.
        const auto lastCall = lastCalled_.find(character->id);
        const bool overdue = lastCall == lastCalled_.end() || life.months >= lastCall->second + kMostMonthsWithoutACall;
        if (character != love && !overdue && !chance(kCallsOnAFriend * temperament_.warmth)) continue;
        lastCalled_[character->id] = life.months;

        if (const auto window = hands.visitFriend(menuRowOf(*character)); window && window->canChat()) {
            static_cast<void>(window->onChat());  // the quiz changes nothing
            if (window->canSendMessage()) window->onOK();
            hands.settle();

            const int wed =
                window->isHusband() ? wedSince_.try_emplace(character->id, life.months).first->second : life.months;
            const auto children = roleManage().getChildArray();
            // A child is born in the month she asks, so she asks as a woman would who carries it ten months, and not
            // for a second while the first is still a baby.
            const bool readyForAChild =
                life.months >= wed + kMonthsWedBeforeAChild && std::ranges::none_of(children, [](const Person& child) {
                    return !child->isDead() && child->getSXValue(Attr::Age) < kYearsBetweenChildren;
                });
            const bool wantsAChild = window->isHusband() && life.year >= kFirstTriesForAChild && readyForAChild &&
                                     std::ssize(children) < temperament_.childrenWanted;
            if (wantsAChild && !hands.isLifeOver() && WrokParameter(ActivityId::HaveChild).isAge(false) &&
                chance(kAsksForAChild)) {
                window->onAddChild();
            }
        }
        hands.backToStatusScreen();
    }
}

// One child gets her time in a month, unless she needs it for herself.
void Planner::raiseChildren() {
    const auto children = roleManage().getChildArray();
    if (children.empty() || wants_.of(Attr::Health) > kSelfBeforeChildren) return;
    const Person child = anyOf(children);
    const double age = child->getSXValue(Attr::Age);
    const bool young = age < ChildVisit::kGrownUpAge;
    if (child->isDead() || !chance((young ? kVisitsAYoungChild : kVisitsAGrownChild) * temperament_.warmth)) return;

    if (const auto window = hands.visitChild(*child)) {
        window->onChat();
        window->onOK();
        hands.settle();
        const bool mayPay = savings() > reserve_ + income();
        if (hands.isLifeOver()) return;
        if (young && mayPay && chance(kPaysForALesson)) {
            window->onM1();
        } else if (age >= kChildOldEnoughToMarry && mayPay && !child->isMary() && chance(kArrangesAMatch)) {
            window->onM3();
        } else {
            window->onM2();
        }
    }
    hands.backToStatusScreen();
}

// Her love or her husband comes first, then whoever has waited longest.
void Planner::goOut() {
    const Person love = beloved();
    std::map<int, std::pair<Offer*, double>> best;
    for (Offer& offer : offers_) {
        if (!offer.partner || !mayChoose(offer)) continue;
        const double worth = worthOf(offer) * between(kMoodiness);
        auto& [chosen, most] = best[offer.partner->id];
        if (worth > 0 && (!chosen || worth > most)) std::tie(chosen, most) = std::pair{&offer, worth};
    }
    std::vector<std::tuple<bool, int, Offer*>> turns;
    for (const auto& [partner, choice] : best) {
        const auto next = nextDate_.find(partner);
        if (choice.first)
            turns.emplace_back(choice.first->partner != love, next == nextDate_.end() ? 0 : next->second, choice.first);
    }
    std::sort(turns.begin(), turns.end());
    for (const auto& [notHerLove, due, date] : turns) {
        if (hands.isLifeOver() || !mayChoose(*date)) continue;
        perform(*date);
    }
}

bool Planner::mayDate(const FriendParameter& partner) const {
    const GameData& life = gameData();
    if (partner.isDead() || isNeglected(partner) || !partner.isAppointment()) return false;
    if (datesInMonth_.first == life.months && datesInMonth_.second >= kMostDatesAMonth) return false;
    if (life.months < mourningUntil_) return false;
    if (const auto next = nextDate_.find(partner.id); next != nextDate_.end() && life.months < next->second)
        return false;
    const auto parted = divorcedAt_.find(partner.id);
    if (parted != divorcedAt_.end() && life.months < parted->second + kMonthsAloneAfterAMarriage) return false;
    // Nor does she go out with any man in the year after her marriage ended.
    if (partner.isBoy() && marriageEndedAt_ > 0 && life.months < marriageEndedAt_ + kMonthsAloneAfterAMarriage)
        return false;
    return waitAfterADate(partner).most > 0;
}

// A married woman sees no other man alone, and one who courts a man sees no other; one who courts none goes out with
// men while she is young.
WholeSpan Planner::waitAfterADate(const FriendParameter& partner) const {
    if (!partner.isBoy()) return kMonthsBetweenDatesWithAFriend;
    const Person& husband = roleManage().myMaryRole;
    if (husband && !husband->isDead())
        return husband->id == partner.id ? kMonthsBetweenDatesWithHerHusband : WholeSpan{};
    const Person love = beloved();
    if (!love) return gameData().year < kLastAgeForSuitors ? kMonthsBetweenDatesWithASuitor : WholeSpan{};
    return love->id == partner.id ? kMonthsBetweenCourtingDates : WholeSpan{};
}

// She goes out with nobody for a while after a death in her circle. Once she has settled on a man she courts him until
// he is no longer free, whoever comes closer meanwhile, or until she has waited long enough for him to ask.
void Planner::notePeople() {
    const GameData& life = gameData();
    for (const Person& character : life.roleList) {
        if (character->isDead() && mourned_.insert(character->id).second && life.months > 0)
            mourningUntil_ = life.months + kMonthsOfMourning;
        if (!character->isFriend()) continue;
        if (character->mary == Marriage::Divorced) divorcedAt_.try_emplace(character->id, life.months);
        if (character->mary != Marriage::Never && !endedMarriages_.contains(character->id) &&
            (character->mary != Marriage::Married || character->isDead())) {
            endedMarriages_.insert(character->id);
            marriageEndedAt_ = life.months;
        }
    }
    const Person chosen = roleManage().getRoleID(chosenLove_);
    const bool inVain = chosen && life.months >= courtingSince_ + kMonthsOfCourtingInVain;
    if (inVain) givenUp_.insert(chosenLove_);
    if (chosen && isSuitor(*chosen) && !inVain) return;
    Person closest = closestSuitor(givenUp_);
    if (!closest) {
        givenUp_.clear();
        closest = closestSuitor();
    }
    chosenLove_ = closest && life.year >= temperament_.settlesAt ? closest->id : 0;
    courtingSince_ = life.months;
}

bool Planner::goOnDate(const Offer& date) {
    if (const auto window = hands.visitFriend(date.route.rows.front()); window && window->canDate()) {
        window->onDate(date.dateButton);
    }
    hands.backToStatusScreen();
    if (!date.partner->isAppointment()) {
        const GameData& life = gameData();
        nextDate_[date.partner->id] = life.months + between(waitAfterADate(*date.partner));
        datesInMonth_ = {life.months, datesInMonth_.first == life.months ? datesInMonth_.second + 1 : 1};
        return true;
    }

    // He has no time today, for this date or for any other.
    for (Offer& other : offers_) {
        if (other.partner == date.partner) other.retryFrom = gameData().months + 1;
    }
    return false;
}

}  // namespace autoplay
