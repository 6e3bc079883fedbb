/*
 * Starts store purchases and credits a pack once its payment is confirmed. Each started purchase
 * waits in a queue, and each final result takes the front entry off it, paid or not. Apart from
 * that, points earned on the offer wall are spent as soon as they are reported.
 */
#include "life/managers/PlatformDataManage.h"

#include "bridge/commands/AdDispatchEvent.h"
#include "bridge/platform/MobileInterface.h"
#include "bridge/purchases/PayItemData.h"
#include "bridge/purchases/PaymentEvent.h"
#include "framework/log/Logger.h"
#include "life/records/DataA.h"
#include "life/records/GiftParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

using bridge::PaymentEvent;

std::string productId(int number) {
    const PaymentEvent& products = PaymentEvent::instance();
    switch (number) {
        case 1: return products.ID_1;
        case 2: return products.ID_2;
        case 3: return products.ID_3;
        // An empty id stands for "no product" and makes addStoreBuy() return before it queues
        // anything.
        default: return {};
    }
}

void credit(const GiftParameter& pack) {
    const DataList awards = pack.getAwardArr();
    gameData().addAwardArray(awards);
    windows().addClickInfo("购买成功:" + WrokParameter::getSXListString(awards));
    // Saved at once, so that a paid pack does not depend on a later save to be kept.
    gameData().saveData();
}

}  // namespace

PlatformDataManage::PlatformDataManage() {
    PaymentEvent& products = PaymentEvent::instance();
    products.ID_1 = "app.toq.mw.game.zunfa1";
    products.ID_2 = "app.toq.mw.game.zunfa2";
    products.ID_3 = "app.toq.mw.game.zunfa3";
}

void PlatformDataManage::addStoreBuy(std::shared_ptr<GiftParameter> pack) {
    std::string product = productId(pack->getType7());
    if (product.empty()) return;
    // Queued before the purchase starts, so that the pack is already there when its result
    // arrives.
    pending_.push_back(std::move(pack));
    bridge::PayItemData::instance().goodsName = std::move(product);
    bridge::AdDispatchEvent::onBuyItem();
}

void PlatformDataManage::onFinishTransactionSuccess(const framework::ProxyEvent& result) {
    const bool paid = result.type == PaymentEvent::PURCHASE_TRANSACTION_SUCCESS;
    const bool unpaid = result.type == PaymentEvent::PURCHASE_TRANSACTION_FAIL ||
                        result.type == PaymentEvent::PURCHASE_TRANSACTION_CANCEL;
    // The finish and restore results end here without touching the queue. If they took an entry as
    // well, one purchase would use up two packs.
    if (pending_.empty() || !(paid || unpaid)) return;

    const auto pack = pending_.front();
    // A failed or cancelled purchase also leaves the queue. With packs A and B waiting, a cancel
    // drops A, and the next success then credits B.
    pending_.pop_front();
    if (paid) credit(*pack);
}

// The points buy nothing in the game; they are only taken off the wall.
void PlatformDataManage::onDataProxy(const framework::ProxyEvent&) {
    const auto& wall = bridge::MobileInterface::instance().adSDK;
    // Without an offer wall the points count as 0, so the early return also keeps the null pointer
    // from being used below.
    const int points = wall ? wall->getQueryPoints() : 0;
    if (points <= 0) return;
    wall->spendPoints(points);
    framework::Logger::instance().info("获得积分墙转换成游戏积分:" + runtime::toText(points));
}

}  // namespace life
