/*
 * Works out a part-time job's award as a list of attribute amounts, from the player's attributes
 * at the moment of the call. partTimePay() picks the formula by activity id, and award() makes
 * each amount a whole number. Nothing is credited here; the caller gets the list.
 */
#include "life/records/PartTimePay.h"

#include <cmath>

#include "life/managers/RoleManage.h"
#include "life/state/GameData.h"

namespace life {
namespace {

using runtime::toInt64;

constexpr double kFullFame = 1'000'000;
constexpr int kFameFadesFromAge = 40;
constexpr double kYearlyFade = 0.85;

double attribute(int id) { return gameData().getSXValue(id); }

DataA award(int id, double amount) { return DataA::getID_Value(id, toInt64(amount)); }

/// A job that pays by a skill, up to a limit, and trains that skill.
DataList skilledJob(int skill, int payPerPoint, double mostPay, int training) {
    // Only the pay is limited, not the training: the guide job reaches its 1000 at a skill of 200,
    // and still trains the skill by 1 beyond that.
    return {award(Attr::Money, std::min(attribute(skill) * payPerPoint, mostPay)), award(skill, training)};
}

// The more famous the player is, the more her new fans depend on her friends' support. The pay follows all her fans.
DataList fameJob() {
    const std::int64_t appeal =
        toInt64(attribute(Attr::Charm) * 10 + attribute(Attr::Talent) * 10 + attribute(Attr::Eloquence) * 10 +
                attribute(Attr::EmotionalIntelligence) * 10 + attribute(Attr::Intelligence) * 10);
    // Fame is a share in whole hundredths, at most 1: a popularity of 250,000 gives 0.25.
    const double fame = toInt64(std::min(attribute(Attr::Popularity), kFullFame) / 10'000) / 100.0;

    // With an appeal of 2000, a fame of 0.25 and a friend support of 50, this is 1500 + 250 = 1750
    // new fans. The perk makes it 2625.
    std::int64_t newFans = toInt64(appeal * (1 - fame) + appeal * fame * attribute(Attr::FriendSupport) / 100);
    if (gameData().hasSX(Attr::PerkFame)) newFans = toInt64(newFans + newFans * 0.5);

    const Money pay = toInt64(attribute(Attr::Popularity) + newFans) / 100;
    // Each unit that getAgeInt() returns takes 15 percent off what is left, so 2 leaves 0.7225 of
    // the pay.
    const double fade = std::pow(kYearlyFade, roleManage().getAgeInt(kFameFadesFromAge));
    return {award(Attr::Popularity, newFans), award(Attr::Money, pay * fade)};
}

}  // namespace

DataList partTimePay(int activity) {
    switch (activity) {
        case ActivityId::TutorJob: return {award(Attr::Money, attribute(Attr::EnglishCertificate) * 5)};
        // A charm of 90 pays 500 and each point above adds 100, so 95 pays 1000.
        case ActivityId::ModelJob: return {award(Attr::Money, (attribute(Attr::Charm) - 90) * 100 + 500)};
        case ActivityId::GuideJob: return skilledJob(Attr::Eloquence, 5, 1000, 1);
        case ActivityId::WritingJob: return skilledJob(Attr::Writing, 10, 5000, 2);
        case ActivityId::DrawingJob: return skilledJob(Attr::Drawing, 10, 6000, 2);
        case ActivityId::FameJob: return fameJob();
        case ActivityId::WitsJob:
            return {award(Attr::Money, attribute(Attr::EmotionalIntelligence) * 5 + attribute(Attr::Intelligence) * 4 +
                                           attribute(Attr::Eloquence))};
        default: return {};
    }
}

}  // namespace life
