/*
 * Decides whether a confirmed activity may run, and takes its price. isTJReady leads: it settles
 * the job buttons first, then tests a date, the run limit, age and requirements, and charges last,
 * so that an earlier refusal costs nothing. The answer depends on the button last pressed in
 * YesNoDialog and on random draws, so asking twice can give different results.
 */
#include "life/config/LC.h"
#include "life/managers/AEventManage.h"
#include "life/managers/RoleManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

constexpr int kDateChance = 80;
constexpr int kTooOldForLoan = 55;

/// How often in a life one kind of gift may be given.
int giftLimit(int age) {
    // One up to age 28, two from 29 to 38, three from 39.
    if (age <= 28) return 1;
    return age <= 38 ? 2 : 3;
}

}  // namespace

bool WrokParameter::isTJReady() {
    if (isWrok()) {
        // The second button on a job asks for overtime, which is handed to WrokManage as a run of
        // its own; false stops the job itself from running.
        if (YesNoDialog::okID() == Answer::SecondOk) {
            WrokManage::instance().addRunID(ActivityId::Overtime);
            return false;
        }
        const bool quitting = gameData().wrokID != 0;
        // Leaving a job skips the age, requirement and cost tests below.
        if (quitting) return true;
    }
    if (isType(ActivityType::Date) && !isDateReady()) return false;
    // A limit of 0 means no limit.
    if (getWrokNum() != 0 && getWrokListIDNum(id) >= getWrokNum()) {
        windows().addInfo(getName1() + "只能做次数：" + runtime::toText(getWrokNum()));
        return false;
    }
    if (!isAge() || !isSXTJ()) return false;
    return isType(ActivityType::Property) ? payForProperty() : testCosts(true);
}

bool WrokParameter::isDateReady() {
    if (!isSXReady()) {
        windows().addClickInfo4(LC::dayNoTime1);
        return false;
    }
    // Tests without charging, because the run limit, age or requirements can still refuse the
    // date; isTJReady charges at its end.
    if (!testCosts(false)) return false;
    if (!isYHType78()) return true;
    // The long date passes to roleManage, and false ends this attempt before anything is paid.
    roleManage().addRoleYH(share(*this));
    return false;
}

// Only the money is charged, whatever else the cost list holds.
bool WrokParameter::payForProperty() const {
    const bool wantsLoan = YesNoDialog::okID() == Answer::SecondOk;
    if (wantsLoan && gameData().year >= kTooOldForLoan) {
        windows().addClickInfo("因为年龄过大，银行拒绝了您的贷款申请。");
        return false;
    }
    // At a price of 200000 the loan button asks for 60000 now. A row with no loan term asks for
    // the full price, whichever button was pressed.
    if (gameData().isGold(wantsLoan && getLoanYearNum() != 0 ? getBuyPrice1() : getUseGold())) return true;
    if (isHome()) AEventManage::instance().addNoGoldEvent();
    return false;
}

bool WrokParameter::testCosts(bool consume) const {
    return isSheetNull(ActivityCol::Costs) || gameData().isSXListArray(getUseList2(), consume, true);
}

bool WrokParameter::isSXTJ(bool consume, bool show) const {
    // Requirements are tested on the person it is done for, whereas testCosts always looks at the
    // player. An empty column passes.
    return isSheetNull(ActivityCol::Requirements) || getRole().isSXListArray(getSXID3(), consume, show);
}

bool WrokParameter::isSXReady() { return isRate100(kDateChance); }

bool WrokParameter::isYHType78() const {
    const auto& partner = systemData().myFriendParameter;
    const bool withAnotherMan = roleManage().myMaryRole && partner && partner->isBoyFriend() && !partner->isMary();
    return withAnotherMan && (getIconID() == DateKind::Long || getIconID() == DateKind::Longest);
}

bool WrokParameter::isNumOver() const {
    const GameData& life = gameData();
    // At age 30 the limit is 2, so the second logged gift already makes this true.
    return isType(ActivityType::Gift) && countOf(life.logMonthParameter.wrokIDList, id) >= giftLimit(life.year);
}

int WrokParameter::getWrokListIDNum(int activity) { return gameData().wrokListID[activity]; }

}  // namespace life
