#pragma once

#include "life/actions/FriendVisit.h"
#include "screens/people/PersonWin.h"

namespace screens {

/// The window of the current character, a friend of either sex: the profile, chats, dates and gifts.
class BoyWin : public PersonWin {
public:
    BoyWin();

    /// After a birth it lists the relationships menu afresh, with the newborn in it.
    void cleanup() override;

private:
    void onWinCom() override;
    void onInfo() override;
    void showProfile();
    void showButtons();
    void showRemark();

    life::FriendVisit visit_;
};

}  // namespace screens
