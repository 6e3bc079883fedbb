#pragma once

#include <memory>
#include <vector>

#include "life/records/DataA.h"
#include "life/records/WrokParameter.h"
#include "tools/autoplay/Hands.h"

namespace autoplay {

/// An activity that the menus list at present, with its terms read once.
struct Offer {
    Offer(std::shared_ptr<life::WrokParameter> record, Route way);

    int id() const { return activity->id; }
    /// The requirements hold, the run limit is not reached and the stamina is there.
    bool isOpen() const;

    std::shared_ptr<life::WrokParameter> activity;
    Route route;
    int type;
    int stamina;
    /// The money that a run costs; for a home or a car, today's price.
    double price = 0;
    /// What a run adds and takes, stamina and price apart, with what its first message gives.
    life::DataList effects;
    life::DataList requirements;

    /// A date: with whom, and on which button. The route then ends at the friend's row.
    std::shared_ptr<life::FriendParameter> partner;
    int dateButton = 0;
    /// It was refused, and is not tried again before this month of the life.
    int retryFrom = 0;
};

/// Everything that the four menus and the friends' windows offer at the player's age.
std::vector<Offer> listOffers();

/// The row of the relationships menu that opens this friend's window; 0 when there is none.
int menuRowOf(const life::FriendParameter& character);
/// The way to the first menu row of this type that is listed now; its `button` is null when there is none.
Route routeToMenu(int menuType);

}  // namespace autoplay
