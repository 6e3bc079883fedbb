#pragma once

#include <map>

#include "life/records/ParameterCore1.h"

namespace life {

/// An achievement: reached by meeting conditions or by owning an item.
class CJParameter : public ParameterCore1 {
public:
    explicit CJParameter(int row = 0) : ParameterCore1(Sheet::Achievements, row) {}
    static std::shared_ptr<CJParameter> getData(int row) { return std::make_shared<CJParameter>(row); }

    /// It is reached now, or it lasts and `marks` (by achievement id) has it.
    bool isFinish(const std::map<int, int>& marks) const;
    /// What it takes.
    std::string getTJString() const;

    DataList getTJList() const { return getDataA(AchievementCol::Goal); }
    int getTJID() const { return getSheetInt(AchievementCol::Goal); }
    /// Non-zero when it lasts; 1 when it is also carried into later lives.
    int getType3() const { return getSheetInt(AchievementCol::Lasting); }
    int getType7() const { return getSheetInt(AchievementCol::UsesGoalText); }
    const std::string& getInfo4() const { return getSheetString(AchievementCol::Goal); }
    const std::string& getInfo5() const { return getSheetString(AchievementCol::Icon); }
    const std::string& getInfo6() const { return getSheetString(AchievementCol::GoalText); }
};

}  // namespace life
