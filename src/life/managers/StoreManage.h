#pragma once

#include <memory>

#include "framework/helpers/ArrayTool.h"
#include "life/managers/ManageCore.h"
#include "life/records/Fwd.h"
#include "life/records/Rows.h"

namespace life {

/// The VIP shop: perks for coupons, and packs from the platform's store.
class StoreManage : public ManageCore {
public:
    static constexpr const char* kTitle = "VIP商店";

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

    /// The shop's rows of the gift sheet.
    const IdList storeArr1 = framework::ArrayTool::getNumArray(GiftId::FirstShopItem, GiftId::LastShopItem);
};

}  // namespace life
