#pragma once

#include <array>
#include <memory>

#include "life/managers/ManageCore.h"
#include "life/records/Fwd.h"

namespace life {

/// The VIP shop: perks for coupons, and packs from the platform's store.
class StoreManage : public ManageCore {
public:
    static constexpr const char* kTitle = "VIP商店";
    /// The shop's rows of the gift sheet.
    static constexpr std::array<int, 7> storeArr1{41, 42, 43, 44, 45, 46, 47};

    static StoreManage& instance() { return runtime::runLong<StoreManage>(); }

    /// Opens the shop.
    void addStore1();
    /// A shop row was tapped: asks, and buys on OK.
    void offer(const std::shared_ptr<GiftParameter>& item);
    void buy(const std::shared_ptr<GiftParameter>& item);
    /// How many of the perks that count toward the limit are being tried.
    int getBuyNum() const;
    /// True while one more may be tried; says so when not.
    bool isBuyVIPNumMax() const;
};

}  // namespace life
