/*
 * Decides whether an achievement is reached and words what it takes, both by the kind of its goal;
 * another kind has no goal to meet and an empty text.
 */
#include "life/records/CJParameter.h"

#include "life/managers/CJManage.h"
#include "life/records/MonthParameter.h"

namespace life {

bool CJParameter::isFinish(const std::map<int, int>& marks) const {
    // A marked lasting achievement stays finished even when its conditions no longer hold.
    if (state != 0 || (getType3() != 0 && countOf(marks, id) != 0)) return true;
    switch (getType()) {
        case AchievementKind::Conditions: return isSXListArrayF(getTJList());
        case AchievementKind::OwnedItem: return CJManage::instance().isHasHomeID(getTJID());
        default: return false;
    }
}

std::string CJParameter::getTJString() const {
    switch (getType()) {
        case AchievementKind::Conditions: return getType7() != 0 ? getInfo6() : getTJSXString(getTJList(), "条件:");
        case AchievementKind::OwnedItem: return "拥有:" + getName1();
        default: return "";
    }
}

}  // namespace life
