#include "tools/autoplay/Temperament.h"

#include <algorithm>

#include "life/records/CJParameter.h"
#include "life/records/FriendParameter.h"
#include "life/records/GZParameter.h"
#include "life/records/WrokParameter.h"
#include "tools/autoplay/Chance.h"
#include "tools/autoplay/Rows.h"

namespace autoplay {
namespace {

using namespace life;

constexpr int kGraduateAge = 23;
constexpr int kDreams = 2;

IdList workOfType(int type) {
    return rowsWhere<WrokParameter>([type](const auto& work) { return work.isType(type); });
}

/// Adds one of the candidates that pays a higher base salary than the step before, if there is any.
void addStepUp(IdList& plan, IdList candidates) {
    const auto base = [](int work) { return WrokParameter(work).getGZ().getGZNum(); };
    if (!plan.empty()) std::erase_if(candidates, [&](int work) { return base(work) <= base(plan.back()); });
    if (!candidates.empty()) plan.push_back(anyOf(candidates));
}

IdList drawCareerPlan(Strategy strategy) {
    const IdList jobs = workOfType(ActivityType::Job);
    const IdList businesses = workOfType(ActivityType::Business);
    IdList firstJobs = jobs;
    std::erase_if(firstJobs, [](int job) { return !WrokParameter(job).isAgeInt(kGraduateAge); });

    IdList plan;
    addStepUp(plan, firstJobs);
    if (strategy == Strategy::Career && chance(0.7)) addStepUp(plan, jobs);
    if (strategy == Strategy::Business || (strategy == Strategy::Family && chance(0.2))) {
        if (!businesses.empty()) plan.push_back(anyOf(businesses));
        if (strategy == Strategy::Business) addStepUp(plan, businesses);
    }
    return plan;
}

DataList drawDreams() {
    const IdList achievements =
        rowsWhere<CJParameter>([](const auto& row) { return row.getType() == AchievementKind::Conditions; });
    DataList dreams;
    for (int dream = 0; dream < kDreams && !achievements.empty(); ++dream) {
        for (const DataA& condition : CJParameter(anyOf(achievements)).getTJList()) dreams.push_back(condition);
    }
    return dreams;
}

}  // namespace

Temperament::Temperament(Strategy strategy)
    : ambitious(isAmbitious(strategy)),
      thrift(ambitious ? between(2, 3.5) : between(1, 2.5)),
      warmth(ambitious ? between(0.5, 1.5) : between(1.5, 3)),
      loveOfComfort(chance(0.15) ? between(0.1, 0.3) : 0),
      patienceForAdverts(chance(0.5) ? 0 : between(0.3, 1)),
      careerPlan(drawCareerPlan(strategy)),
      settlesAt(28 + runtime::randomBelow(8)),
      neglectsMarriage(chance(ambitious ? 0.25 : 0.05)),
      childrenWanted(ambitious ? runtime::randomBelow(3) : 1 + runtime::randomBelow(4)),
      weddingBudget(between(0.2, 1)),
      dreams(drawDreams()) {
    const IdList men = rowsWhere<FriendParameter>([](const auto& role) { return role.isBoyFriend(); });
    if (!men.empty() && (!ambitious || chance(0.7))) dreamHusband = anyOf(men);
}

}  // namespace autoplay
