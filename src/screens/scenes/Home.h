#pragma once

#include <string_view>

#include "screens/bases/ViewBody.h"

namespace screens {

/// The home screen. It asks for the player's consent, and plays the opening film when that is first given.
class Home : public ViewBody {
public:
    Home();

    void onEvnet(std::string_view name) override;

private:
    void onVideo();
    void moreGames();
    void addDeBug();

    /// Which of the sibling apps this screen recommends, from 1.
    int urlID = 0;
};

}  // namespace screens
