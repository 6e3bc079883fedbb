#pragma once

#include <string_view>

#include "screens/bases/WinCore2.h"
#include "screens/dialogs/CardLayout.h"

namespace screens {

/// The summary of a life, with a button that revives the player for an advert.
class SummaryWin : public WinCore2 {
public:
    void cover(double top, double bottom) override { layout_.cover(top, bottom); }

protected:
    SummaryWin(std::string_view className, std::string_view summary);

private:
    CardLayout layout_{*this, "txt1", CardLayout::Height::FollowsText};
};

/// The summary of a life that has ended. From here the player is revived or goes home.
class GameOver : public SummaryWin {
public:
    static constexpr char NAME[] = "GameOverUI";

    GameOver();
};

/// The summary of the life so far, from the settings. It offers to start over.
class RoleInfoWin : public SummaryWin {
public:
    explicit RoleInfoWin(std::string_view summary);
};

}  // namespace screens
