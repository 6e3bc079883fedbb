/*
 * Starts and ends marriages and works out a member's wages, raises and support. addMary() and
 * endMarriage() keep `mary`, the member's own Married attribute and, for a man who is not a child,
 * the player's Married and HusbandRole in step. Each January of a marriage closeMarriageYear()
 * turns the year's dates and the state of the family into a raise. The raise stays in `lgGZ`, so
 * it carries into later wages and support.
 */
#include "life/records/FriendParameter.h"
#include "life/records/JobParameter.h"
#include "life/state/GameData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

using runtime::toInt;
using runtime::toInt64;
using runtime::toText;

constexpr int kLastRaiseAge = 49;
constexpr Money kRaisePerFamilyPoint = 80;
constexpr Money kRemarkableRaise = 2000;
constexpr double kPensionShare = 0.2;

}  // namespace

void FriendParameter::addMary() {
    mary = Marriage::Married;
    lookAdNum = 0;
    if (isBoy() && !isChild()) {
        GameData& life = gameData();
        life.setSXValue(Attr::Married, 1);
        life.setSXValue(Attr::HusbandRole, id);
        life.addSX(Attr::Marriages);
    }
    setSXValue(Attr::Married, 1);
}

void FriendParameter::addNoMary() {
    if (isBoy()) {
        GameData& life = gameData();
        life.getSXParameter(Attr::Money).value1 /= 2;
        getSX().value1 = 0;
        life.addSX(Attr::Divorces);
    }
    endMarriage(Marriage::Divorced);
}

// Only the husband's marriage is the player's too: a married child's death leaves her married.
void FriendParameter::endMarriage(int newState) {
    // `mary` keeps how the marriage ended, for getInfo6(). The attribute must be cleared as well,
    // since isMary() is true when either of the two says married.
    mary = newState;
    setSXValue(Attr::Married, 0);
    if (!isBoy() || isChild()) return;
    gameData().setSXValue(Attr::Married, 0);
    gameData().setSXValue(Attr::HusbandRole, 0);
}

void FriendParameter::closeMarriageYear() {
    ++maryMonth;
    if (getAge() <= kLastRaiseAge) {
        // The raise and getXFValue() both read `yh12`, so the counters are cleared last.
        const Money raise = getAddLgGZ();
        lgGZ += raise;
        if (raise > kRemarkableRaise) {
            windows().addClickTitleInfo("老公最近格外努力哦!",
                                        "年薪额外上涨：" + toText(raise) + "\r当前年薪：" + toText(getWagesInt()));
        }
    }
    xfList.push_back(getXFValue());
    yh12 = gx12 = 0;
}

JobParameter FriendParameter::getJobParameter() const {
    for (const int row : getJobArrayID()) {
        if (JobParameter job(row); job.exists() && job.isAgeInt(getAge())) return job;
    }
    return JobParameter(JobId::Fallback);
}

JobParameter FriendParameter::getJobParameter2() const {
    // Walks the job rows from 1 and stops at the first id that has no row, so a gap in the ids
    // would hide the jobs behind it.
    for (JobParameter job(1); job.exists(); ++job.id) {
        if (job.getType() == getSheetInt(RoleCol::Jobs) && job.isAgeInt(getAge())) return job;
    }
    return JobParameter(JobId::Fallback);
}

Money FriendParameter::getWagesInt() const { return getJobParameter().getWagesInt(getAge()) + lgGZ; }

Money FriendParameter::getMaryWagesInt() const {
    // Wages of 100000, a factor of 0.5 and a relationship of 80 give 50000, then 40000; from the
    // pension age on, a fifth of that, 8000.
    Money support = toInt64(getWagesInt() * getSheetNumber(RoleCol::SupportFactor));
    support = toInt64(support * (getSX().value1 / 100));
    return getAge() >= kPensionAge ? toInt64(support * kPensionShare) : support;
}

Money FriendParameter::getOverGold() const { return toInt64(static_cast<double>(getWagesInt()) * getGXValue1() / 100); }

Money FriendParameter::getAddLgGZ() const {
    // A factor of 300 with 200 stamina gives 600, and a family value of 15 adds 1200: 1800 in all,
    // too little for the notice.
    return toInt64(getValue22() * yh12 / 100) + getJiaValue() * kRaisePerFamilyPoint;
}

int FriendParameter::getJiaValue() {
    const GameData& life = gameData();
    return toInt(life.getSXValue(Attr::MeanParentRelation) / 2) + toInt(life.getSXValue(Attr::MeanChildRelation) / 2);
}

}  // namespace life
