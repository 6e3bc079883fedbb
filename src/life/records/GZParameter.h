#pragma once

#include "life/records/ParameterSheet.h"

namespace life {

/// The salary scale of one job or business: what it pays the player, and when it lets her go.
class GZParameter : public ParameterSheet {
public:
    explicit GZParameter(int row = 0, int activity = 0) : ParameterSheet(Sheet::Salaries, row), wrokID(activity) {}
    static std::shared_ptr<GZParameter> getData(int row, int activity) {
        return std::make_shared<GZParameter>(row, activity);
    }

    /// The experience in this job and in the one related to it.
    int getExpNum() const;
    std::string getGZString1() const;
    /// The monthly salary as a money item, not yet cut to a whole number.
    DataA getGZValue() const;
    /// An employee's January review: retirement, a warning, dismissal or nothing.
    void runEvent() const;

    /// The base salary, and its growth with each level of experience.
    Money getGZNum() const { return getSheetMoney(SalaryCol::Base); }
    double getRate1() const { return getSheetNumber(SalaryCol::Growth); }
    /// Attributes with their weights.
    DataList getSXIDListArray11() const { return getWeights(SalaryCol::Weights); }
    DataList getSXIDListArray15() const { return getWeights(SalaryCol::OtherWeights); }

    /// The activity whose experience counts.
    int wrokID = 0;

private:
    DataList getWeights(int col) const;
    bool hasReached(int ageCol) const;
    bool holds(int conditionCol) const;
};

}  // namespace life
