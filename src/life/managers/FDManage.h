#pragma once

#include <memory>
#include <vector>

#include "life/managers/ManageCore.h"
#include "life/records/Fwd.h"

namespace life {

/// Look-ups in the cast, and the books of the husband's support.
class FDManage : public ManageCore {
public:
    static FDManage& instance() { return runtime::runLong<FDManage>(); }

    /// Records this year's support and its rise since the wedding.
    void onMaryWages(Money wage);
    /// The gifts received from male friends, each tagged with its giver.
    std::vector<std::shared_ptr<GiftParameter>> getAllGiftList() const;
    int getAllGiftNum() const;
    /// The first character with this cast id, or with this key; none when there is no such character.
    std::shared_ptr<FriendParameter> getRoleID(int id) const;
    std::shared_ptr<FriendParameter> getFriendParameterKeyID(int key) const;
};

}  // namespace life
