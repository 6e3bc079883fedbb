/*
 * Answers look-ups by walking the life's cast list and keeps the figures of the husband's support.
 * The gift count is built on the gift list, so both follow the same choice of characters.
 */
#include "life/managers/FDManage.h"

#include "life/managers/RoleManage.h"
#include "life/records/Attr.h"
#include "life/records/GiftParameter.h"
#include "life/state/GameData.h"

namespace life {

void FDManage::onMaryWages(Money wage) {
    GameData& life = gameData();
    const auto support = static_cast<double>(wage);
    life.setSXValue(Attr::HusbandSupport, support);
    const double rise = support - static_cast<double>(life.lgMaryGZ);
    // With lgMaryGZ at 3000, a wage of 3500 stores a rise of 500. A wage at or below 3000 leaves
    // the stored rise as it was.
    if (rise > 0) life.setSXValue(Attr::HusbandSupportRise, rise);
}

std::vector<std::shared_ptr<GiftParameter>> FDManage::getAllGiftList() const {
    std::vector<std::shared_ptr<GiftParameter>> gifts;
    for (const auto& character : gameData().roleList) {
        if (character->isBoyFriend()) append(gifts, character->getAllGiftList());
    }
    return gifts;
}

int FDManage::getAllGiftNum() const {
    double count = 0;
    // This adds up the amounts in value1, not the records: two gifts with amounts 2 and 3 count as
    // 5.
    for (const auto& gift : getAllGiftList()) count += gift->value1;
    return runtime::toInt(count);
}

std::shared_ptr<FriendParameter> FDManage::getRoleID(int id) const { return roleManage().getRoleID(id); }

std::shared_ptr<FriendParameter> FDManage::getFriendParameterKeyID(int key) const {
    for (const auto& character : gameData().roleList) {
        if (character->keyID == key) return character;
    }
    return nullptr;
}

}  // namespace life
