/*
 * Tests, spends and changes a person's attributes by lists of items. isSXListArray checks the
 * items through meets and takes the costs only once the list has passed, while addSXListArray
 * applies awards one by one through apply. Both reach the attribute records through
 * getSXParameter, which creates a record on first use, and ordinary gains and costs go through
 * addSX, which also handles sound and the coupon balance.
 */
#include "life/managers/MusicData.h"
#include "life/managers/RoleManage.h"
#include "life/managers/WinManage.h"
#include "life/records/FriendParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/UserData.h"
#include "life/windows/WindowLayer.h"

namespace life {

SXParameter& FriendParameter::getSXParameter(int attribute) const {
    // Has to be a reference, so that a new record is stored in the list and later calls change
    // that same record.
    auto& held = sxList[attribute];
    if (!held) held = SXParameter::getData(attribute);
    return *held;
}

void FriendParameter::addSX(int attribute, std::int64_t amount, bool show) {
    getSXParameter(attribute).addValue(amount, show);
    if (attribute == Attr::Coupons) {
        // Coupons are also counted in the user data, so both change by the same amount; this
        // branch plays no sound.
        userData().cash += static_cast<int>(amount);
    } else if (amount > 0) {
        MusicData::addEffectFlow(attribute == Attr::Money ? MusicData::money : MusicData::finish);
    } else if (amount < 0 && attribute == Attr::Money && musicData().sodType == MusicData::kAudiblePayments) {
        MusicData::addEffectFlow(MusicData::cash);
    }
}

bool FriendParameter::isSXList(int attribute, double need, bool consume, bool show) {
    // Having exactly the needed amount is enough.
    SXParameter& held = getSXParameter(attribute);
    if (held.value1 >= need) {
        if (consume) held.value1 -= need;
        return true;
    }
    if (show) WinManage::instance().addErrorWin(held.getNoInfo());
    return false;
}

// A met alternative passes the list at once, with nothing taken. Unmet ones fail it only when it holds nothing else.
bool FriendParameter::isSXListArray(const DataList& list, bool consume, bool show) {
    std::size_t unmetAlternatives = 0;
    for (const DataA& item : list) {
        // Nothing is taken inside the loop, so a list that fails at a later item has cost nothing.
        const bool met = meets(item, show);
        if (item.isAlternative()) {
            if (met) return true;
            ++unmetAlternatives;
        } else if (!met) {
            return false;
        }
    }
    // With one unmet alternative and one met cost the count is 1 against a size of 2, so the list
    // passes. An empty list fails, as 0 equals 0.
    if (unmetAlternatives == list.size()) return false;
    removeSXListArray(list, consume);
    return true;
}

// Runs and experience are the player's, also when a cast member is tested.
bool FriendParameter::meets(const DataA& item, bool show) {
    if (item.isBlank()) return false;
    // The limit itself does not count: a value of 10 fails "below 10".
    if (item.type == DataA::MIX) return getSXValue(item.id) < item.value;
    if (item.type == DataA::LOG) return gameData().logMonthParameter.isWrokID(item.id, item.logValue, show);
    if (item.type == DataA::EXP) return countOf(gameData().wrokTypeListArrayID, item.id) >= item.value;
    // The remaining markers all ask for at least the value. Consuming is off because the rest of
    // the list may still fail.
    if (item.type != DataA::SAME) return isSXList(item.id, item.value, false, show);

    if (getSXValue(item.id) == item.value) return true;
    if (show && item.id == Attr::Job) WinManage::instance().addErrorWin("职业条件不足!");
    return false;
}

void FriendParameter::removeSXListArray(const DataList& list, bool consume) {
    if (!consume) return;
    for (const DataA& item : list) {
        // Items that only test are skipped. The amount is cut toward zero, so a cost of 7.9 takes
        // 7.
        if (item.isAmount() && !item.isBlank()) addSX(item.id, runtime::toInt64(-item.value));
    }
}

void FriendParameter::addSXListArray(const DataList& list, bool show) {
    // Order matters: a "set" item placed after a gain of the same attribute overwrites that gain.
    for (const DataA& item : list) apply(item);
    if (show) windows().addInfo(WrokParameter::getSXListString(list));
    onUI_STATE_CHANGE();
}

void FriendParameter::apply(const DataA& item) {
    if (item.isBlank()) return;
    if (item.type == DataA::S) {
        setSXValue(item.id, item.value);
    } else if (item.type == DataA::ROLE || item.type == DataA::ROLE_M) {
        const auto member =
            item.type == DataA::ROLE ? roleManage().getRoleID(item.rate) : roleManage().myFriendParameter;
        // An item for a cast member who is not there is skipped without notice.
        if (member) member->setSXValue(item.id, item.value);
    } else {
        // Losses arrive here already negative from DataA::init, so adding serves for both
        // directions.
        addSX(item.id, item.wholeValue());
    }
}

void FriendParameter::addAwardArray(const DataList& list, bool show) {
    addSXListArray(list, show);
    onUI_STATE_CHANGE();
}

void FriendParameter::onUI_STATE_CHANGE() { broadcastStateChange(); }

}  // namespace life
