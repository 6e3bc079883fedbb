#pragma once

#include <memory>
#include <string>

#include "framework/data/GameDataCore.h"
#include "life/records/Fwd.h"

namespace life {

/// When an activity was done and what it cost: the start of a lease or of an investment. Its id is the activity's.
class ItemData : public framework::GameDataCore {
public:
    /// A record stamped now.
    static std::shared_ptr<ItemData> getData1(int activityId);

    void savedFields(framework::FieldTable& field) override;

    /// Stamps it now.
    void init();
    /// Months since the stamp.
    int getMonth() const;
    /// A lease has run its year.
    bool isTimeOut() const;
    bool isTimeFinish(int term) const;
    /// Ends the lease. The life lets go of this record.
    void removeHome() const;
    /// The line that tells the yearly rent.
    std::string getInfo1() const;

    int year = 0;
    int months = 0;
    Money price = 0;
    double rate1 = 0;
};

}  // namespace life
