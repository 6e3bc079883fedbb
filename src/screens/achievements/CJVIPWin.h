#pragma once

#include "screens/bases/WinCore2.h"

namespace screens {

/// Where VIP coupons are collected: one for each achievement of the coupon group, and one a day for an advert.
class CJVIPWin : public WinCore2 {
public:
    CJVIPWin();

private:
    void addList1();
};

}  // namespace screens
