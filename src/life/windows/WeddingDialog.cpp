/*
 * Runs the wedding window: prices picked per group are summed, weighed against the player's money,
 * and turned into a recorded spending and a follow-up message. Choices accumulate in `chosen_`,
 * from which both the displayed body and the final check recompute the sum. The dowry and bride
 * price are derived afresh from the game state and the event, and are paid by a separate call, not
 * by pressing OK.
 */
#include "life/windows/WeddingDialog.h"

#include <algorithm>
#include <cmath>

#include "life/managers/MessageManage.h"
#include "life/managers/MusicData.h"
#include "life/records/Attr.h"
#include "life/records/DataA.h"
#include "life/records/EventParameter.h"
#include "life/records/Rows.h"
#include "life/state/GameData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

constexpr Money kGrandWedding = 400'000;
constexpr Money kFineWedding = 100'000;
constexpr Money kDowryPerTenPoints = 10'000;

// The bounds are inclusive. The middle option of each group gives 20,000 + 60,000 + 20,000 =
// 100,000, which is just enough for FineWedding; the first options give 500,000 and the last ones
// 38,000.
int weddingMessage(Money spending) {
    if (spending >= kGrandWedding) return MessageId::GrandWedding;
    return spending >= kFineWedding ? MessageId::FineWedding : MessageId::SimpleWedding;
}

}  // namespace

WeddingDialog::WeddingDialog(std::shared_ptr<YesNoData> data, Action okFun, Action noFun)
    : YesNoDialog(std::move(data), std::move(okFun), 1, std::move(noFun)) {
    musicData().musicPlay().stopAll();
    MusicData::addEffectFlow(MusicData::merried);
}

// Choosing again in a group replaces its earlier price, so the sum never counts a group twice.
void WeddingDialog::choose(int group, int option) { chosen_.at(group) = priceList[group][option]; }

Money WeddingDialog::price1() const {
    Money total = 0;
    for (const auto& price : chosen_) total += price.value_or(0);
    return total;
}

std::string WeddingDialog::title() const {
    const auto& groom = myYesNoData->myEventParameter->myFriendParameter;
    return "要和" + (groom ? groom->getName1() : "") + "结婚了";
}

std::string WeddingDialog::body() const {
    return "彩礼：" + runtime::toText(getCLGold()) + "  嫁妆：" + runtime::toText(getJZGold()) +
           "\r婚礼消费:" + runtime::toText(price1());
}

Money WeddingDialog::getJZGold() const {
    GameData& life = gameData();
    const double parents = life.getSXValue(Attr::FatherRelation) + life.getSXValue(Attr::MotherRelation);
    // Each started ten points counts in full: a combined relation of 123 gives ceil(12.3) = 13, so
    // 130,000.
    return runtime::toInt64(std::ceil(parents / 10) * kDowryPerTenPoints);
}

Money WeddingDialog::getCLGold() const {
    const DataList awards = myYesNoData->myEventParameter->getSXIDListArray10();
    return awards.empty() ? 0 : runtime::toInt64(awards.front().value);
}

void WeddingDialog::addJZCL() {
    gameData().addGold(getJZGold(), true);
    gameData().addGold(getCLGold(), true);
    broadcastStateChange();
}

void WeddingDialog::onOK() {
    if (!isOpen()) return;
    // An unset group counts as 0 in `price1()`, so completeness has to be tested separately.
    if (std::find(chosen_.begin(), chosen_.end(), std::nullopt) != chosen_.end()) {
        return windows().addInfo("请选择礼单!");
    }
    GameData& life = gameData();
    const Money spending = price1();
    if (!life.isGold(spending)) return;

    life.setSXValue(Attr::WeddingSpending, static_cast<double>(spending));
    life.lgMaryGZ = runtime::toInt64(life.getSXValue(Attr::HusbandSupport));
    MessageManage::instance().addMessageID(weddingMessage(spending));
    // The spending and the message are in place before this call, because it runs the OK callback.
    onOKExit(Answer::Ok);
    MusicData::addHomeBG();
}

}  // namespace life
