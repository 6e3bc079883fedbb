#pragma once

#include <string>

#include "life/managers/ManageCore.h"
#include "life/records/Fwd.h"

namespace life {

/// The summary of a life, and what high society and the cost perk do to prices.
class DataManage : public ManageCore {
public:
    static DataManage& instance() { return runtime::runLong<DataManage>(); }

    /// The summary, as HTML.
    std::string getRoleOverString() const;
    /// The lines that the summary shows, each followed by "\r", with their placeholder words not yet filled in; empty
    /// for a life too young to sum up.
    std::string getRoleOverLines() const;
    /// The cost list with its money items multiplied.
    DataList getUseList2(DataList list) const;
};

}  // namespace life
