// What the activity engine checks before an activity, and counts after it.

#include "life/managers/AEventManage.h"
#include "life/managers/GameManage.h"
#include "life/managers/MusicData.h"
#include "life/managers/RoleManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/Attr.h"
#include "life/records/Rows.h"
#include "life/records/TZData.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"
#include "runtime/core/Random.h"

namespace life {
namespace {

// Both limits are compared with "less than", so a health of exactly 20 and a mood of exactly 40
// still pass.
constexpr int kHealthToWork = 20;
constexpr int kMoodToWork = 40;
constexpr int kLeastGatheringPrestige = 800;
constexpr int kGatheringPrestigeSpread = 200;

// Returns false so that a check can end in "condition or refuse": the message appears only when
// the condition fails, and the same expression hands the refusal on.
bool refuse(const char* reason) {
    windows().addClickInfo(reason);
    return false;
}

/// Shows the terms of what the player cannot take on now.
bool refuseWithTerms(const WrokParameter& work, const char* note) {
    windows().addClickTitleInfo(work.getBuyName() + note, work.getMessage1());
    return false;
}

/// A student tires from her first part-time job of the month; later it takes two, or one beside her work.
bool isOverworked() {
    // addComplete asks this only after it has written the month's log, because the count is read
    // from that log.
    GameData& life = gameData();
    const int partTimeJobs = countOf(life.myMonthParameter.wrokTypeList, ActivityType::PartTime);
    if (roleManage().isAgeReady(RoleManage::AGE_22)) return partTimeJobs >= 1;
    // A year that is neither in the student range nor above it gives false, whatever the count.
    return life.year > RoleManage::AGE_22.high && partTimeJobs >= (life.wrokID != 0 ? 1 : 2);
}

// One draw serves all the groups: with a draw of 50 and three groups the gain is (800 + 50) * 3 =
// 2550, and without a group it is 0.
void attendGathering() {
    GameData& life = gameData();
    const int perGroup = kLeastGatheringPrestige + runtime::randomBelow(kGatheringPrestigeSpread);
    life.addSX(Attr::Prestige, perGroup * std::ssize(life.groupID), true);
}

}  // namespace

bool WrokManage::isReady() {
    GameData& life = gameData();
    const Activity activity = myWrokParameter;
    switch (activity->getType()) {
        case ActivityType::Course:
            if (!isBuyHomeReady()) return false;
            if (life.myMonthParameter.isWrokID(activity->id, 1)) return refuse("本月的课程已完结，下个月再来吧。");
            return !activity->isBuildSXMax() || refuse("你已获得此证书。");
        case ActivityType::PartTime: return isBuyHomeReady();
        case ActivityType::Job:
            if (life.isRetired()) return refuse("你已经退休了！");
            if (!isBuyHomeReady()) return false;
            // Having no work (wrokID 0) passes, and so does the job already held; only a different
            // one is refused.
            return life.wrokID == 0 || life.wrokID == activity->id || refuseWithTerms(*activity, "(已有工作)");
        case ActivityType::Loan: return !roleManage().isLoan() || refuse("你有一个贷款没有还！");
        case ActivityType::Business:
            if (!isBuyHomeReady()) return false;
            // wrokID stands for a job or a business alike, so a player who is employed but runs no
            // business may still start one.
            if (life.wrokID == 0 || !life.runsBusiness()) return true;
            if (life.wrokID != activity->id) return refuseWithTerms(*activity, "(创业中)");
            // Choosing the business that she already runs starts the closing activity in its
            // place; false then tells the caller not to go on with the chosen one.
            addRunID(ActivityId::CloseBusiness);
            return false;
        default: return true;
    }
}

// Health is tested first: a sick player is told to rest, whatever her mood.
bool WrokManage::isBuyHomeReady() const {
    GameData& life = gameData();
    if (life.getSXValue(Attr::Health) < kHealthToWork) return refuse("身体状况太差了，你需要休息。");
    if (life.getSXValue(Attr::Mood) < kMoodToWork) return refuse("心情不好，干什么都会出错，还是休息休息吧。");
    // Outside the AGE_23 range no home is asked for; inside it isBuyHome decides.
    return !roleManage().isAgeReady(RoleManage::AGE_23) || roleManage().isBuyHome();
}

bool WrokManage::isWrokReady() {
    const Activity activity = myWrokParameter;
    if (activity->isTJReady()) return true;
    // Effects still playing are stopped before the hint starts; in the other order the hint would
    // be stopped too.
    musicData().musicPlay().stopEffects();
    MusicData::addEffectFlow(MusicData::bighint);
    return false;
}

// This also makes the record the current activity, replacing whatever myWrokParameter held before
// the call.
void WrokManage::addWrokParameterID(int id) { addWrokTypeIDListInfo(WrokParameter::getData(id)); }

// The current activity is set here and in the selection first, since addComplete takes no argument
// and reads it from there. A runNum of 3 raises both counters by 3. The events come last, so they
// see the counts and logs already updated, and runType has to be set before onNextDay3 runs.
void WrokManage::addWrokTypeIDListInfo(Activity activity) {
    GameData& life = gameData();
    SystemData& selection = systemData();
    myWrokParameter = selection.myWrokParameter = activity;
    life.wrokListID[activity->id] += selection.runNum;
    life.buyItemTypeList[activity->getType()] += selection.runNum;
    MusicData::addWrok(*activity);
    addComplete();

    AEventManage& events = AEventManage::instance();
    events.runType = RunType::AfterActivity;
    events.onNextDay3(activity->id);
}

void WrokManage::addComplete() {
    GameData& life = gameData();
    const Activity activity = myWrokParameter;
    // The logs are written before the switch, as isOverworked depends on the month's.
    for (MonthParameter* log : {&life.myMonthParameter, &life.logMonthParameter, &life.myYearMonthParameter}) {
        log->addWrok(*activity, systemData().runNum);
    }

    switch (activity->getType()) {
        case ActivityType::Tiring:
        case ActivityType::PartTime:
            // A tiring activity is judged by the month's part-time jobs too, and the loss is one
            // point each, however large runNum is.
            if (!isOverworked()) break;
            life.addSX(Attr::Mood, -1);
            life.addSX(Attr::Health, -1);
            break;
        case ActivityType::Business:
            windows().addClickTitleInfo("创业成功", "恭喜你，有了自己的" + activity->getName1());
            break;
        case ActivityType::MiniGame: GameManage::instance().addGameView1(); break;
        // The length of this list is what attendGathering multiplies by.
        case ActivityType::Group: life.groupID.push_back(activity->id); break;
        case ActivityType::Investment: activity->getTZData().onBuy(); break;
        case ActivityType::Single:
            if (activity->id == ActivityId::Gathering) attendGathering();
            break;
        default: break;
    }
}

}  // namespace life
