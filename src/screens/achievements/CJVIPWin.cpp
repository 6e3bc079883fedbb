/*
 * Sets up the coupon window: its buttons, its caption and one scrolling list, filled once from
 * CJManage when the window is built.
 */
#include "screens/achievements/CJVIPWin.h"

#include "life/config/LC.h"
#include "life/managers/CJManage.h"
#include "life/records/CJParameter.h"
#include "screens/achievements/Cards.h"

namespace screens {

CJVIPWin::CJVIPWin() : WinCore2("WinBGUI1") {
    addOperation("onB1", &CJVIPWin::onExit);
    addOperation("onB2", [] { life::CJManage::instance().offerDailyCoupon(); });
    addMouseEventNameB123();
    getTxt("txt1").setText(life::LC::cjVIP);
    addList1();
}

void CJVIPWin::addList1() {
    const auto achievements = life::CJManage::instance().getCouponList();
    getMc("emptyMc").setVisible(achievements.empty());
    myList1 = layer1->addView<DragWinCore>(DragWinCore::Area());
    myList1->setMaskMcY(getMc("maskMc"));
    // The manager's list is copied into the row list that setDataList takes, and each achievement
    // is drawn by a CJVIPItem1.
    myList1->setDataList({achievements.begin(), achievements.end()}, rowClass<CJVIPItem1>);
}

}  // namespace screens
