/*
 * Carries an investment from purchase to outcome. onBuy() adds a running item to the life's
 * `tzList` and takes no money itself; onGetAward() removes the item once its time is up and draws
 * for success. A success pays getGold(), and a failure offers part of the stake back through a
 * yes/no window. The random part of the rate is kept in `tzRate` until onFinishTZ() clears it.
 */
#include "life/records/TZData.h"

#include "framework/helpers/ArrayTool.h"
#include "life/config/LC.h"
#include "life/managers/AdAwardManage.h"
#include "life/managers/FDManage.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"
#include "runtime/core/Random.h"

namespace life {
namespace {

using framework::ArrayTool;
using runtime::toInt64;
using runtime::toText;

constexpr double kBaseRate = 1.1;
constexpr double kPrestigePerStep = 10'000;
constexpr double kRatePerStep = 0.01;
constexpr double kRateSpread = 0.1;

constexpr double kBaseChance = 0.1;
constexpr double kBestChance = 0.9;
constexpr double kSalesForCertainty = 50;
constexpr double kRecoveredShare = 0.8;

std::string percent(double share) { return toText(runtime::toInt(share * 100)) + "%"; }

}  // namespace

std::shared_ptr<ItemData> TZData::getItemData() const {
    const auto* running = ArrayTool::getObj(gameData().tzList, wrok.id);
    return running ? *running : nullptr;
}

double TZData::getRate() const {
    GameData& life = gameData();
    double& offset = life.myGData.tzRate[wrok.id];
    // 0 means not drawn yet. Keeping the draw stops the rate from changing with each call. A draw
    // of 0.75 gives 0.025, which with a prestige of 20,000 makes a rate of 1.145.
    if (offset == 0) offset = runtime::randomReal() * kRateSpread - kRateSpread / 2;
    return kBaseRate + life.getSXValue(Attr::Prestige) / kPrestigePerStep * kRatePerStep + offset;
}

double TZData::getFinishRate() const {
    const auto partner = FDManage::instance().getRoleID(wrok.getSheetInt(ActivityCol::Factor));
    const int sales = partner ? partner->getCharitySales() : 0;
    // Without a partner the chance is 0.1. 20 sales make it 0.5, and from 40 on it stays at 0.9.
    return std::min(kBaseChance + sales / kSalesForCertainty, kBestChance);
}

bool TZData::isTZRight() const { return runtime::randomReal() < getFinishRate(); }

Money TZData::getGold() const { return toInt64(wrok.getUseGold() * getRate()); }

void TZData::onBuy() {
    myItemData = ItemData::getData1(wrok.id);
    gameData().tzList.push_back(myItemData);
}

void TZData::onGetAward() {
    if (!isTZ()) return;
    if (!myItemData->isTimeFinish(getTime())) return windows().addInfo(LC::timeNoReady);

    ArrayTool::removeArrayObjectID(gameData().tzList, wrok.id);
    myItemData = nullptr;
    if (isTZRight()) {
        const Money payout = getGold();
        gameData().addGold(payout);
        windows().addClickTitleInfo("投资成功", "收益:" + toText(payout));
    } else {
        offerRecovery();
    }
    // This has to follow getGold(): clearing the offset earlier would make the payout use a newly
    // drawn rate.
    onFinishTZ();
}

void TZData::offerRecovery() const {
    const auto offer = systemData().addYesNoData();
    offer->addYes7();
    // The callback holds a copy, so it does not depend on this object still existing when it runs.
    AdAwardManage::instance().addYesNoWin5([failed = *this] { failed.onLookAD(); }, offer);
}

void TZData::onFinishTZ() const { gameData().myGData.tzRate[wrok.id] = 0; }

void TZData::onLookAD() const {
    // A stake of 10,000 gives back 8,000; the rate plays no part.
    const Money recovered = toInt64(wrok.getUseGold() * kRecoveredShare);
    windows().addClickTitleInfo("挽回损失", "存款挽回:" + toText(recovered));
    gameData().addGold(recovered);
}

std::string TZData::getTimeString() const {
    // Reads like "3/12" while the investment runs and "12" otherwise.
    return (isTZ() ? toText(myItemData->getMonth()) + "/" : "") + toText(getTime());
}

std::string TZData::getInfo() const {
    return "需要投资:" + getTxtColorR(wrok.getUseGold()) + "\r回报率:" + percent(getRate()) +
           "\r成功率:" + percent(getFinishRate()) + "\r回报周期:" + getTimeString() + "个月" +
           "\r注：投资有风险还需谨慎!";
}

}  // namespace life
