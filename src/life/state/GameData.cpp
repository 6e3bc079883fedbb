/*
 * Holds the live life and the small operations on it: starting it, paying and earning, owning and
 * renting, and writing the diary. Money moves through addGold, which also tells listeners of the
 * change; isGold checks a price and pays through it. Belongings are told apart by keyID, dated
 * runs by a text key made from the activity's id.
 */
#include "life/state/GameData.h"

#include <algorithm>

#include "framework/calendar/TimeFlow.h"
#include "life/config/SXConfig.h"
#include "life/managers/MusicData.h"
#include "life/managers/RoleManage.h"
#include "life/records/Attr.h"
#include "life/records/DataA.h"
#include "life/records/MessageParameter.h"
#include "life/records/Rows.h"
#include "life/records/SXParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/SlotTable.h"
#include "life/state/UserData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

struct LiveLife {
    std::shared_ptr<GameData> record = std::make_shared<GameData>();
};

constexpr double kPensionShare = 0.1;
constexpr double kPensionShareWithChildren = 0.2;

std::string itemKey(int activityId) { return "s" + runtime::toText(activityId); }

}  // namespace

const std::shared_ptr<GameData>& GameData::live() { return runtime::runLong<LiveLife>().record; }

void GameData::init() { runtime::runLong<LiveLife>() = {}; }

SlotTable& GameData::allUserLocalData() { return runtime::runLong<SlotTable>(); }

void GameData::onNewGame() {
    year = yearInit = runtime::toInt(SXParameter::getData(Attr::Age)->value1);
    SXConfig::instance().init();
    timeFlow = framework::TimeFlow::getTimeFlow();
    roleList = {FriendParameter::getData(RoleId::Father), FriendParameter::getData(RoleId::Mother)};
}

double GameData::pension() const {
    const bool hasChildren = getSXValue(Attr::LivingChildren) != 0;
    // Does not ask whether she is retired; callers do. A salary of 8000 gives 800, or 1600 with
    // children.
    return getSXValue(Attr::Salary) * (hasChildren ? kPensionShareWithChildren : kPensionShare);
}

void GameData::onDataInit() { setSXValue(Attr::Coupons, userData().cash); }

void GameData::addSave() { saveData(); }

void GameData::addGold(Money amount, bool show, bool count) {
    addSX(Attr::Money, amount, show);
    // Added as doubles, so a huge total cannot overflow the integer addition.
    if (count) levelGold1 = runtime::toInt64(static_cast<double>(levelGold1) + static_cast<double>(amount));
    broadcastStateChange();
}

void GameData::addCash(int amount, bool show) {
    addSX(Attr::Coupons, amount, show);
    broadcastStateChange();
}

bool GameData::isGold(Money price, bool consume, bool show) {
    gold = runtime::toInt64(getSXValue(Attr::Money));
    // Savings equal to the price are enough: 100 pays for 100 and leaves 0.
    if (gold < price) {
        if (show) windows().addInfo("存款不足");
        return false;
    }
    if (consume && price != 0) addGold(-price, show);
    return true;
}

void GameData::addWrokList(std::shared_ptr<WrokParameter> item) {
    // Keys count up and are not reused after a sale, so two homes of the same activity stay
    // distinct for removeUserWrokList.
    item->keyID = ++wrokKey;
    item->isBag = 1;
    item->onBuyGet();
    userWrokList.push_back(item);
    if (item->isHome()) MusicData::addEffectFlow(MusicData::paymoney);
    roleManage().dataInit();
}

void GameData::removeUserWrokList(const WrokParameter& item) {
    const auto owned = std::find_if(userWrokList.begin(), userWrokList.end(),
                                    [&](const auto& candidate) { return candidate->keyID == item.keyID; });
    if (owned != userWrokList.end()) userWrokList.erase(owned);
    broadcastStateChange();
}

std::shared_ptr<ItemData> GameData::getItemData(int activityId) const {
    const auto found = buyItemList.find(itemKey(activityId));
    return found == buyItemList.end() ? nullptr : found->second;
}

void GameData::stampItemData(int activityId, Money price) {
    // For activity 12 this leaves "12" with no record and puts the dated one under "s12". Lookups
    // use only the second key.
    buyItemList.try_emplace(runtime::toText(activityId));
    const auto item = ItemData::getData1(activityId);
    item->price = price;
    buyItemList[itemKey(activityId)] = item;
}

void GameData::endLease(int activityId) {
    buyItemList.erase(itemKey(activityId));
    // Clears the whole list, whichever home is given, while the bare id stays in buyItemList.
    zuHomeListID.clear();
}

void GameData::addRiJi(std::shared_ptr<MessageParameter> entry) {
    // The stamps must be set before append: the diary holds its entries as const, and its searches
    // rely on months being in order.
    entry->year = year;
    entry->month = month;
    entry->months = months;
    allRiJiList.append(std::move(entry));
    framework::EventCore::sendEvent(RI_JI);
}

bool GameData::isBuyItemTypeList(const DataList& list) const {
    // An empty list passes, since there is nothing left to fulfil.
    return std::all_of(list.begin(), list.end(),
                       [this](const DataA& item) { return countOf(buyItemTypeList, item.id) >= item.value; });
}

bool GameData::isHitListOK(int hint) const { return countOf(myGData.hitList, hint) != GData::kReminderOff; }

}  // namespace life
