#pragma once

#include <memory>
#include <string>

#include "life/records/Fwd.h"

namespace life {

/// What the player can do while a child's window is open. The window disables the first three for a dead child.
class ChildVisit {
public:
    /// The age at which a child has outgrown classes, and the wish at which it marries.
    static constexpr int kGrownUpAge = 18;
    static constexpr int kWishToMarry = 100;

    /// Visits the child of the current menu row.
    ChildVisit();

    /// The month's class.
    void onM1();
    /// Time together.
    void onM2();
    /// Matchmaking, or the wedding once the child wants one.
    void onM3();
    void onChat();
    /// The child's message.
    void onOK();
    /// True: the list of received gifts is to open.
    [[nodiscard]] bool onGift();
    /// What it takes for the child to marry, for an advert.
    void onLookGirl();

    /// What the child says on this visit.
    std::string talk() const;

    const std::shared_ptr<FriendParameter> myData;
};

}  // namespace life
