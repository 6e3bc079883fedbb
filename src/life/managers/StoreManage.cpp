/*
 * Lists the VIP shop's rows and takes a tapped one through question and purchase. addStore1()
 * publishes the rows for the window, offer() asks, and its OK leads to buy(). Packs go on to the
 * platform, while trials are settled within the life, subject to a limit on how many run at once.
 */
#include "life/managers/StoreManage.h"

#include <algorithm>

#include "life/managers/PlatformDataManage.h"
#include "life/records/DataA.h"
#include "life/records/GiftParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

constexpr int kMostTrials = 2;

bool isLimited(const GiftParameter& perk) { return perk.getType7() == 1; }

}  // namespace

void StoreManage::addStore1() {
    RowList items;
    for (const int id : storeArr1) items.push_back(GiftParameter::getData(id));
    systemData().selectRows(kTitle, items);
    windows().addStoreWin();
}

void StoreManage::offer(const std::shared_ptr<GiftParameter>& item) {
    windows().addYesNoWinString(item->getInfo4(), item->getInfo3(), [this, item] { buy(item); });
}

void StoreManage::buy(const std::shared_ptr<GiftParameter>& item) {
    if (item->getType() == GiftKind::Pack) return PlatformDataManage::instance().addStoreBuy(item);
    if (item->getType() != GiftKind::Trial) return;

    if (item->isInTrial()) return windows().addInfo("正在体验中");
    // Comes after the check for a running trial, so a perk already being tried gets its own
    // message and not the one about the limit.
    if (isLimited(*item) && !isBuyVIPNumMax()) return;
    if (gameData().isSXListArray(item->getPriceArr())) gameData().addAwardArray(item->getAwardArr());
}

// Counted afresh from the rows each time, so a trial that has run out frees its place without any
// bookkeeping.
int StoreManage::getBuyNum() const {
    return static_cast<int>(std::count_if(storeArr1.begin(), storeArr1.end(), [](int id) {
        const GiftParameter item(id);
        return isLimited(item) && item.isInTrial();
    }));
}

bool StoreManage::isBuyVIPNumMax() const {
    const int trials = getBuyNum();
    if (trials < kMostTrials) return true;
    windows().addInfo("最多同时体验2个,当前" + runtime::toText(trials) + "个");
    return false;
}

}  // namespace life
