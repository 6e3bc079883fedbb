// The monthly turn. The order of its steps is part of the rules.

#include <algorithm>

#include "life/config/SXConfig.h"
#include "life/managers/AEventManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/Attr.h"
#include "life/records/SXParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"

namespace life {
namespace {

constexpr int kExperiencePerMonth = 10;

}  // namespace

void GameData::addMonth(int count) {
    RoleManage& roles = roleManage();
    AEventManage& events = AEventManage::instance();

    moveCalendar(count);
    addWrokTypeList(kExperiencePerMonth);
    getSXParameter(Attr::Stamina).init();

    roles.isOver = false;
    roles.dataInit();
    // Mood comes first, so it is the cause when both have run out.
    if (!getSXParameter(Attr::Mood).onOverSX()) getSXParameter(Attr::Health).onOverSX();

    // The lists are walked as copies: a home that is sold by force leaves its list in its own step.
    onNextMonth();
    for (const auto& character : std::vector(roleList)) character->onNextMonth();
    for (const auto& item : std::vector(userWrokList)) item->onNextMonth();

    events.runType = RunType::Month;
    events.onNextDay();
    events.runType = RunType::Characters;
    roles.onNextDay();

    broadcastStateChange();
    myMonthParameter = {};
}

void GameData::moveCalendar(int count) {
    month += count;
    months += count;
    if (month > Month::December) {
        myYearMonthParameter = {};
        month = Month::January;
        createChildNum = 0;
        addSX(Attr::Age, 1);
    } else if (month < Month::January) {
        month = Month::December;
        addSX(Attr::Age, -1);
    }
    year = runtime::toInt(getSXValue(Attr::Age));
}

void GameData::addWrokTypeList(int points) {
    const int ageLimit = runsBusiness() ? SXConfig::gz_exp_age2 : SXConfig::gz_exp_age;
    if (wrokID == 0 || year >= ageLimit) return;
    wrokMonths += points;
    int& experience = wrokTypeListArrayID[wrokID];
    experience = std::max(0, experience + points);
}

}  // namespace life
