// The attributes that follow from the rest of the life.

#include <algorithm>
#include <cmath>

#include "life/managers/RoleManage.h"
#include "life/records/Attr.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"

namespace life {
namespace {

using Circle = RoleManage::Circle;

/// Where the search for a lowest relationship starts, and its result when there is nobody.
constexpr double kFullRelationship = 100;
// Two friends at 80 and 60 give 140 / 5 = 28 here, where their plain mean is 70. The result
// therefore grows with the number of friends as well as with how close they are.
constexpr int kFriendSupportDivisor = 5;
constexpr double kMillion = 1'000'000;

// The zeros are also the result for a player who owns and rents nothing, so dataInit() can write
// each field without a check.
struct Belongings {
    int cars = 0;
    int homes = 0;
    int homesBought = 0;
    double bestCar = 0;
    double homeFactor = 0;
    double bestHomeBought = 0;
    double loans = 0;
    double worth = 0;
};

// A rented home counts in `homes` and `homeFactor` only. It adds nothing to `homesBought`,
// `bestHomeBought` or `worth`, so a player with one lease and one flat of her own has two homes,
// one of them bought.
Belongings countBelongings(const GameData& life) {
    Belongings owned;
    if (!life.zuHomeListID.empty()) {
        ++owned.homes;
        owned.homeFactor = WrokParameter(life.zuHomeListID.front()).getValue19();
    }
    for (const auto& item : life.userWrokList) {
        // Summed before the kind is looked at, so the loans in the list are part of `worth` too,
        // and their negative amounts bring the total down.
        const auto worth = static_cast<double>(item->getMyHasPrice());
        owned.worth += worth;
        if (item->isCar()) {
            ++owned.cars;
            owned.bestCar = std::max(owned.bestCar, item->getValue19());
        } else if (item->isHome()) {
            ++owned.homes;
            ++owned.homesBought;
            owned.bestHomeBought = std::max(owned.bestHomeBought, item->getValue19());
        } else if (item->isType(ActivityType::Loan)) {
            owned.loans += worth;
        }
    }
    // `homeFactor` still holds the rented home's value, or 0. Taking the higher of the two lets a
    // good lease outrank a poorer home of her own: rented 30 and bought 20 give 30, while
    // `bestHomeBought` stays 20.
    owned.homeFactor = std::max(owned.homeFactor, owned.bestHomeBought);
    return owned;
}

struct Cast {
    int males = 0;
    int girlfriends = 0;
    RoleManage::Person husband;
    double bestChild = 0;
    double lowestChild = kFullRelationship;
    double lowestFriend = kFullRelationship;
};

// The two chains of tests are independent, so one character can count in both: a son is one of the
// males and also feeds the children's figures. Within the second chain a child is never taken for
// a friend. If several characters pass as husband, the last in the list is kept.
Cast countCast(const GameData& life) {
    Cast cast;
    for (const auto& character : life.roleList) {
        if (character->isBoy()) {
            ++cast.males;
            // A son who marries has not married the player.
            if (character->isMary() && !character->isChild()) cast.husband = character;
        } else if (character->isGirlFriend()) {
            ++cast.girlfriends;
        }
        if (character->isChild()) {
            cast.bestChild = std::max(cast.bestChild, character->getSXValue(Attr::OwnRelation));
            cast.lowestChild = std::min(cast.lowestChild, character->getSXValue(Attr::OwnRelation));
        } else if (character->isFriend()) {
            cast.lowestFriend = std::min<double>(cast.lowestFriend, character->getGXValue1());
        }
    }
    return cast;
}

// Both friend circles share one test; they differ only in what getAllFriendValue() divides by.
bool belongsTo(Circle circle, FriendParameter& character) {
    switch (circle) {
        case Circle::Children: return character.isChild();
        case Circle::Girlfriends: return character.isGirlFriend();
        case Circle::Males: return character.isBoy();
        case Circle::Friends:
        case Circle::FriendsByFive: break;
    }
    return character.isFriend();
}

}  // namespace

// The order matters, because later lines read back attributes that earlier ones have just set: the
// millions come from TotalAssets, so 2,750,000 gives 2. The parents' mean is cut before it is
// halved, so 75 and 80 give 77.5.
void RoleManage::dataInit() {
    GameData& life = gameData();
    const auto get = [&life](int id) { return life.getSXValue(id); };
    const auto set = [&life](int id, double value) { life.setSXValue(id, value); };

    const Belongings owned = countBelongings(life);
    const double assets = get(Attr::Money) + owned.worth;
    set(Attr::Cars, owned.cars);
    set(Attr::Homes, owned.homes);
    set(Attr::TotalAssets, assets);
    set(Attr::HomeFactor, owned.homeFactor);
    set(Attr::HomesBought, owned.homesBought);
    set(Attr::Loans, owned.loans);  // a debt is negative, so this stays 0 like any attribute
    set(Attr::BestCar, owned.bestCar);
    set(Attr::BestHomeEver, std::max(get(Attr::BestHomeEver), owned.bestHomeBought));
    set(Attr::AssetsInMillions, std::trunc(get(Attr::TotalAssets) / kMillion));
    // Must follow the new TotalAssets, or the record would lag one run behind.
    setSXValueMaxID(Attr::TotalAssets, Attr::HighestAssets);
    // Takes the local sum and not the attribute, so that debts larger than the belongings are not
    // lost to the attribute's lower bound of 0.
    life.allGold = runtime::toInt64(assets);

    const Cast cast = countCast(life);
    // Replaced on each run, and empty when nobody qualifies. The methods that use the husband see
    // him as of the last run, so a change to the cast reaches them only after the next one.
    myMaryRole = cast.husband;
    set(Attr::HusbandRelation, cast.husband ? cast.husband->getGXValue1() : 0);
    set(Attr::LivingChildren, getChildNum());
    set(Attr::BestChildRelation, cast.bestChild);
    set(Attr::LowestChildRelation, cast.lowestChild);
    set(Attr::LowestFriendRelation, cast.lowestFriend);
    set(Attr::Girlfriends, cast.girlfriends);
    set(Attr::Men, cast.males);
    set(Attr::MenAndGirlfriends, cast.males + cast.girlfriends);

    set(Attr::LowerParentRelation, std::min(get(Attr::FatherRelation), get(Attr::MotherRelation)));
    set(Attr::MeanParentRelation, std::trunc(get(Attr::FatherRelation) + get(Attr::MotherRelation)) / 2);
    set(Attr::FriendSupport, getAllFriendValue(Circle::FriendsByFive, Attr::OwnRelation));
    set(Attr::MeanFriendRelation, getAllFriendValue(Circle::Friends, Attr::OwnRelation));
    set(Attr::MeanChildRelation, getAllFriendValue(Circle::Children, Attr::OwnRelation));
    set(Attr::MeanChildEmotionalIntelligence, getAllFriendValue(Circle::Children, Attr::EmotionalIntelligence));
    set(Attr::MeanGirlfriendRelation, getAllFriendValue(Circle::Girlfriends, Attr::OwnRelation));
    set(Attr::MeanMenRelation, getAllFriendValue(Circle::Males, Attr::OwnRelation));

    set(Attr::Wits, std::trunc(get(Attr::Intelligence) + get(Attr::EmotionalIntelligence)));
    set(Attr::Job, life.wrokID);
    set(Attr::RunsBusiness, life.runsBusiness() ? 1 : 0);
    // Salary is not worked out here; its current value is only compared with the record.
    setSXValueMaxID(Attr::Salary, Attr::HighestSalary);
    set(Attr::PartTimeJobsPerYear, life.logMonthParameter.getWrokTypeList(ActivityType::PartTime));
    // LongDates includes the longest ones: two Long and one Longest give 3, and LongestDates gives
    // 1.
    const Counters& datesByKind = life.logMonthParameter.yhListTypeID;
    set(Attr::LongDates, countOf(datesByKind, DateKind::Long) + countOf(datesByKind, DateKind::Longest));
    set(Attr::LongestDates, countOf(datesByKind, DateKind::Longest));
}

// An empty circle gives 0, which also keeps the division from being 0 / 0. With no children the
// mean is thus 0, while the lowest relationship that countCast() reports is 100.
int RoleManage::getAllFriendValue(Circle circle, int attribute) const {
    double sum = 0;
    int found = 0;
    for (const auto& character : gameData().roleList) {
        if (!belongsTo(circle, *character)) continue;
        sum += character->getGXValue1(attribute);
        ++found;
    }
    if (found == 0) return 0;
    return runtime::toInt(sum / (circle == Circle::FriendsByFive ? kFriendSupportDivisor : found));
}

// The record never goes down here, and on equal values nothing is written.
void RoleManage::setSXValueMaxID(int current, int record) {
    GameData& life = gameData();
    if (life.getSXValue(current) > life.getSXValue(record)) life.setSXValue(record, life.getSXValue(current));
}

}  // namespace life
