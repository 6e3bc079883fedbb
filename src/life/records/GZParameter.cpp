/*
 * Works out the monthly or commission salary of a job and runs its age steps of dismissal and
 * retirement. getGZValue() joins a base that grows with experience to a part weighted by the
 * player's attributes, then adds the extras and applies the cap. Experience comes from the
 * counters in the game data, by way of getExpNum(). runEvent() compares the player's age with the
 * sheet's columns and acts through retire() and dismiss().
 */
#include "life/records/GZParameter.h"

#include "framework/helpers/ArrayTool.h"
#include "framework/helpers/TxtColor.h"
#include "life/managers/MessageManage.h"
#include "life/state/Calendar.h"
#include "life/state/GameData.h"
#include "runtime/core/Random.h"

namespace life {
namespace {

using runtime::toInt64;

constexpr int kExperiencePerLevel = 100;
/// Every so many levels add the weighted part once more.
constexpr int kLevelsToDouble = 5;
constexpr double kLargeCommission = 2000;
constexpr double kSmallCommission = 1000;
constexpr double kPerkShare = 0.3;
constexpr double kOwnersBonus = 2000;

void retire() {
    MessageManage::instance().addMessageID(MessageId::Retired);
    gameData().setSXValue(Attr::Retired, 1);
}

void dismiss() {
    gameData().wrokID = 0;
    MessageManage::instance().addMessageID(MessageId::Dismissed);
}

}  // namespace

int GZParameter::getExpNum() const {
    const Counters& experience = gameData().wrokTypeListArrayID;
    const int related = getSheetInt(SalaryCol::RelatedJob);
    // A related job's experience counts in full: 150 here and 60 there make 210. A related job of
    // 0 means none.
    return countOf(experience, wrokID) + (related != 0 ? countOf(experience, related) : 0);
}

std::string GZParameter::getGZString1() const {
    return framework::TxtColor::getR("经验" + runtime::toText(getExpNum()));
}

DataA GZParameter::getGZValue() const {
    const GameData& life = gameData();
    // Whole levels count, so 250 experience is level 2. A base of 1000 at a rate of 0.1 then
    // becomes 1200.
    const int level = id == SalaryRow::NoSeniority ? 0 : getExpNum() / kExperiencePerLevel;
    const Money fixed = toInt64(getSheetNumber(SalaryCol::Base) * (1 + level * getRate1()));

    Money weighted = 0;
    for (const DataA& weight : getSXIDListArray11()) {
        weighted = toInt64(weighted + life.getSXValue(weight.id) * weight.value);
    }
    // Multiplying before dividing keeps the whole-number result close: at level 2, 500 becomes 500
    // * 7 / 5 = 700, whereas 7 / 5 alone would be cut to 1.
    weighted = weighted * (level + kLevelsToDouble) / kLevelsToDouble;

    double salary = (weighted + fixed) * life.getSXValue(Attr::HomeFactor);
    if (id == SalaryRow::LargeCommission) salary += runtime::randomReal() * kLargeCommission;
    if (id == SalaryRow::SmallCommission) salary += runtime::randomReal() * kSmallCommission;
    // The order sets the amount: the perk raises the commission too, but not the owner's bonus.
    // From 1900 it makes 2470, and a business factor of 50 adds 1000.
    if (life.hasSX(Attr::PerkSalary)) salary += salary * kPerkShare;
    if (life.runsBusiness()) salary += kOwnersBonus * life.getSXValue(Attr::BusinessFactor) / 100;
    // The cap comes last, so it limits the extras as well; 0 means no cap.
    if (const double cap = getSheetNumber(SalaryCol::Cap); cap != 0) salary = std::min(salary, cap);
    return DataA::getID_Value(Attr::Money, salary);
}

DataList GZParameter::getWeights(int col) const {
    DataList weights;
    for (const auto& pair : framework::ArrayTool::getNewArrayJC(getSheetString(col))) {
        if (DataA weight = DataA::getID_Value(pair.intId(), pair.realValue()); !weight.isBlank()) {
            weights.push_back(std::move(weight));
        }
    }
    return weights;
}

// The latest age step that the player has reached decides alone.
void GZParameter::runEvent() const {
    // The steps are asked from the last to the first. Once one is reached, the earlier ones are
    // not looked at, even if its own condition fails.
    if (hasReached(SalaryCol::RetirementAge)) {
        if (!gameData().isRetired()) retire();
    } else if (hasReached(SalaryCol::EarlyRetirementAge)) {
        if (holds(SalaryCol::EarlyRetirement)) {
            // Before the full retirement age, leaving depends on the sheet's condition; while it
            // is unmet, the warning comes once a year.
            retire();
        } else if (gameData().month == Month::January) {
            MessageManage::instance().addMessageID(MessageId::RetirementWarning);
        }
    } else if (hasReached(SalaryCol::SecondReviewAge)) {
        if (holds(SalaryCol::SecondDismissal)) dismiss();
    } else if (hasReached(SalaryCol::FirstReviewAge)) {
        if (holds(SalaryCol::FirstDismissal)) dismiss();
    }
}

bool GZParameter::hasReached(int ageCol) const { return gameData().year >= getSheetInt(ageCol); }

bool GZParameter::holds(int conditionCol) const { return isSXListArrayF(getDataA(conditionCol)); }

}  // namespace life
