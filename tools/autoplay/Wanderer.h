#pragma once

#include "tools/autoplay/Player.h"
#include "tools/autoplay/Weights.h"

namespace autoplay {

/// A player who taps at random. She finds what no plan leads to: loans left unpaid, divorces, the VIP shop.
class Wanderer : public Player {
public:
    using Player::Player;

    void spendMonth() override;
    bool watchesAdvert() override { return chance(weights::kWandererWatchesAdvert); }
    bool renewsLease() override { return chance(weights::kWandererRenewsLease); }

private:
    void tapAnyRow();
    void pressAnyButton(life::FriendWindow& window);
    void pressAnyButton(life::ChildWindow& window);
    void goShopping();
};

}  // namespace autoplay
