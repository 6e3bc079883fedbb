#pragma once

#include "life/records/ParameterCore1.h"

namespace life {

/// A job of a cast member, and what it pays by age.
class JobParameter : public ParameterCore1 {
public:
    explicit JobParameter(int row = 0) : ParameterCore1(Sheet::Jobs, row) {}
    static std::shared_ptr<JobParameter> getData(int row) { return std::make_shared<JobParameter>(row); }

    Money getWagesInt(int age) const {
        const Money wage = getSheetMoney(JobCol::Wage);
        return wage == 0 ? 0 : wage + getInt5() * (std::min(age, getInt6()) - kBaseAge);
    }
    /// The yearly rise, and the age after which it stops.
    Money getInt5() const { return getSheetMoney(JobCol::YearlyRise); }
    int getInt6() const { return getSheetInt(JobCol::LastRiseAge); }
    Range getArray6() const { return getRange(JobCol::LastRiseAge); }

private:
    /// The age at which the job pays the wage of its row.
    static constexpr int kBaseAge = 23;
};

}  // namespace life
