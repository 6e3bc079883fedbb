#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/data/GameDataCore.h"
#include "life/records/Fwd.h"

namespace life {

/// Counts by id. Only what has been counted has an entry.
using Counters = std::map<int, int>;

inline int countOf(const Counters& counters, int key) {
    const auto found = counters.find(key);
    return found == counters.end() ? 0 : found->second;
}

/// An activity log: what the player did in one month, one year or her whole life.
class MonthParameter : public framework::GameDataCore {
public:
    void savedFields(framework::FieldTable& field) override;

    /// Counts runs of the activity by its id, its type and its icon.
    void addWrok(const WrokParameter& activity, int runs = 1);
    /// The activity has run, at least `need` times. `show` opens the error box when it has not.
    bool isWrokID(int activity, int need, bool show = false) const;
    /// None of the part-time jobs that keep up popularity has run.
    bool isRenQi() const;
    /// Runs of this type for each year since the age of 18.
    int getWrokTypeList(int type) const;
    /// The men among the members dated.
    std::vector<std::shared_ptr<FriendParameter>> getYHBoyArray() const;

    IdList yhListID;        ///< the roles dated
    Counters yhListTypeID;  ///< runs by icon
    IdList roleCahtID;
    Counters wrokIDList;    ///< runs by activity
    Counters wrokTypeList;  ///< runs by type
    IdList runEventListID;
    /// Gifts given, under FriendParameter::getGiftKey1().
    std::map<std::string, int> giftList;
};

}  // namespace life
