#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/data/GameDataCore.h"

namespace life {

/// What belongs to the install and outlives every life.
class UserData : public framework::GameDataCore {
public:
    /// Its key in the store.
    static constexpr const char* USER_DATA = "USER_DATA";
    /// The marks of `cjListID`.
    static constexpr int kCouponOffered = 1;
    static constexpr int kCouponTaken = 2;

    static UserData& instance() { return *live(); }
    static const std::shared_ptr<UserData>& live();
    /// Replaces the live record with a fresh one.
    static void init();

    void savedFields(framework::FieldTable& field) override;

    /// Run at start-up and by every home screen.
    void newGame() { newState(); }
    /// Applies the volumes to the sound player.
    void newState();

    /// The slot of the life in play or played last; 0 for none.
    int roleID = 0;
    /// The volumes of the music and of the effects, in percent.
    double sodValue = 20;
    double musicValue = 100;
    /// VIP coupons.
    int cash = 0;
    /// By achievement, the state of its coupon.
    std::map<int, int> cjListID;
    /// When the last daily coupon was taken, in seconds since the epoch.
    double timeFlow = 0;
    bool userPrivacy = false;
    int isTaptapLogin = 0;
    /// Times the first-run video has played.
    int playNum = 0;

    // Saved, and read by nothing.
    int newUser = 0;
    int ver = 0;
    std::vector<int> userList;
};

}  // namespace life
