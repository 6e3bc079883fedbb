/*
 * Draws the lasting tastes of one simulated player from her strategy and from chance. Whether she
 * is ambitious is settled first and picks the spans and shares of several later draws. Jobs,
 * businesses, achievements and men are looked up in their record sheets through rowsWhere. Each
 * pick from a sheet is skipped when nothing qualifies, so the plan and the dreams may stay empty
 * and the husband 0.
 */
#include "tools/autoplay/Temperament.h"

#include <algorithm>

#include "life/records/CJParameter.h"
#include "life/records/FriendParameter.h"
#include "life/records/GZParameter.h"
#include "life/records/WrokParameter.h"
#include "tools/autoplay/Rows.h"
#include "tools/autoplay/Weights.h"

namespace autoplay {
namespace {

using namespace life;
using namespace weights;

IdList workOfType(int type) {
    return rowsWhere<WrokParameter>([type](const auto& work) { return work.isType(type); });
}

/// Adds one of the candidates that pays a higher base salary than the step before, if there is any.
void addStepUp(IdList& plan, IdList candidates) {
    const auto base = [](int work) { return WrokParameter(work).getGZ().getGZNum(); };
    // Only strictly better pay counts: after a step at 4000, a candidate at 4000 is dropped and
    // one at 4500 stays. An empty plan takes any candidate.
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
    // Draws from all jobs, since only the first one has to be open at graduate age.
    if (strategy == Strategy::Career && chance(kPlansAStepUp)) addStepUp(plan, jobs);
    if (strategy == Strategy::Business || (strategy == Strategy::Family && chance(kFamilyPlansABusiness))) {
        // The first business goes in whatever it pays. A second one is then measured against it,
        // not against the job.
        if (!businesses.empty()) plan.push_back(anyOf(businesses));
        if (strategy == Strategy::Business) addStepUp(plan, businesses);
    }
    return plan;
}

DataList drawDreams() {
    const IdList achievements =
        rowsWhere<CJParameter>([](const auto& row) { return row.getType() == AchievementKind::Conditions; });
    DataList dreams;
    // Both draws may hit the same achievement, whose conditions then stand in the list twice.
    for (int dream = 0; dream < kDreams && !achievements.empty(); ++dream) {
        for (const DataA& condition : CJParameter(anyOf(achievements)).getTJList()) dreams.push_back(condition);
    }
    return dreams;
}

}  // namespace

// Members are initialised in the order of their declaration, so ambitious must stay declared
// before those that read it.
Temperament::Temperament(Strategy strategy)
    : ambitious(isAmbitious(strategy)),
      thrift(between(ambitious ? kAmbitiousThrift : kThrift)),
      warmth(between(ambitious ? kAmbitiousWarmth : kWarmth)),
      loveOfComfort(chance(kLovesComfort) ? between(kLoveOfComfort) : 0),
      patienceForAdverts(chance(kWatchesNoAdvert) ? 0 : between(kPatienceForAdverts)),
      careerPlan(drawCareerPlan(strategy)),
      settlesAt(between(kSettlesAt)),
      neglectsMarriage(chance(ambitious ? kAmbitiousNeglectsMarriage : kNeglectsMarriage)),
      childrenWanted(between(ambitious ? kAmbitiousChildrenWanted : kChildrenWanted)),
      weddingBudget(between(kWeddingBudget)),
      dreams(drawDreams()) {
    const IdList men = rowsWhere<FriendParameter>([](const auto& role) { return role.isBoyFriend(); });
    if (!men.empty() && (!ambitious || chance(kAmbitiousDreamsOfAHusband))) dreamHusband = anyOf(men);
}

}  // namespace autoplay
