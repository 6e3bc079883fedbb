#include "tools/autoplay/Wants.h"

#include <algorithm>

#include "life/state/GameData.h"

namespace autoplay {
namespace {

using namespace life;

/// Conditions above this count in the thousands, and their points are worth that much less.
constexpr double kLargestSkill = 300;
constexpr double kPointsOfALargeGoal = 100;
/// A large goal is worth its points over what is left of the way to it, but never over less than this share of it.
constexpr double kNearestShareOfALargeGoal = 0.1;

}  // namespace

void Wants::clear() {
    std::fill(wants_.begin(), wants_.end(), Want{});
    runs_.clear();
}

void Wants::raise(int attribute, double worth, double enough) {
    if (attribute <= 0 || worth <= of(attribute)) return;
    const SXParameter& held = gameData().getSXParameter(attribute);
    if (held.value1 >= enough) return;
    if (attribute >= std::ssize(wants_)) wants_.resize(attribute + 1);
    const double cap = held.getValue4();
    wants_[attribute] = {worth, cap > 0 ? cap - held.value1 : kNeverEnough};
}

void Wants::pursue(const DataList& conditions, double worth) {
    for (const DataA& goal : conditions) {
        if (goal.isBlank() || goal.id == Attr::Money) continue;
        if (goal.type == DataA::LOG) {
            if (countOf(gameData().wrokListID, goal.id) < goal.logValue) runs_[goal.id] = worth;
        } else if (goal.isAmount()) {
            // Nearer a large goal each point counts for more: whoever has half a million fans and dreams of a
            // million wants the next thousand more than whoever has none.
            const double way =
                std::max(goal.value - gameData().getSXValue(goal.id), goal.value * kNearestShareOfALargeGoal);
            raise(goal.id, goal.value > kLargestSkill ? worth * kPointsOfALargeGoal / way : worth, goal.value);
        }
    }
}

double Wants::of(int attribute) const { return attribute < std::ssize(wants_) ? wants_[attribute].worth : 0; }

double Wants::worthOf(const DataList& effects) const {
    double worth = 0;
    for (const DataA& effect : effects) {
        if (effect.isBlank() || effect.id < 0 || effect.id >= std::ssize(wants_)) continue;
        worth += wants_[effect.id].worth * std::min(effect.value, wants_[effect.id].room);
    }
    return worth;
}

double Wants::worthOfRunning(int activity) const {
    const auto found = runs_.find(activity);
    return found == runs_.end() ? 0 : found->second;
}

}  // namespace autoplay
