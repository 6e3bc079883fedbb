#pragma once

#include <memory>

#include "screens/bases/DragWinCore.h"
#include "screens/bases/WinCore2.h"

namespace screens {

/// Where VIP coupons are collected: one for each achievement of the coupon group, and one a day for an advert.
class CJVIPWin : public WinCore2 {
public:
    CJVIPWin();

    /// The list of the achievements that pay coupons.
    std::shared_ptr<DragWinCore> myList1;

private:
    void addList1();
};

}  // namespace screens
