#pragma once

#include <memory>
#include <vector>

#include "life/managers/ManageCore.h"
#include "life/records/Fwd.h"

namespace life {

/// The lists of the achievement book, and the VIP coupons that achievements and the daily advert pay.
class CJManage : public ManageCore {
public:
    using Achievements = std::vector<std::shared_ptr<CJParameter>>;

    static CJManage& instance() { return runtime::runLong<CJManage>(); }

    /// The reached achievements of the coupon group and of the second group. A debug build lists them all.
    Achievements getTypeArray1() const;
    Achievements getTypeArray2() const;
    /// The same of the groups for owning a home and a car, which no page shows.
    Achievements getHomeArray() const;
    Achievements getCarArray() const;
    Achievements getCJParameterList(const std::vector<int>& ids, int mode = 1) const;
    /// The lasting achievements of earlier lives that are not among those shown.
    Achievements getUserFinishCJ(const Achievements& shown) const;
    /// True when no record of the list has this id.
    static bool isHasArr(const Achievements& list, int id);
    /// Whether the player owns an item of this activity.
    bool isHasHomeID(int id) const;

    /// The owned items that the book shows a card for.
    std::vector<std::shared_ptr<WrokParameter>> getHomeListArray() const;
    std::vector<std::shared_ptr<WrokParameter>> getCarListArray() const;
    std::vector<std::shared_ptr<FriendParameter>> getChildArray() const;

    /// The book shows the achievement: if it is reached, the life marks it. Tells whether it is.
    bool markInBook(const CJParameter& achievement);
    /// The rows of the coupon window.
    Achievements getCouponList() const;
    /// The coupon window shows the achievement: if it is reached, its coupon is on offer. Tells whether it is.
    bool markForCoupon(const CJParameter& achievement);
    bool isCouponTaken(int id) const;
    /// Pays the achievement's coupon if that is on offer.
    bool takeCoupon(int id);
    /// Offers the day's coupon for an advert, or says that it has been taken.
    void offerDailyCoupon();
};

}  // namespace life
