/*
 * Reads the ids of each menu from the configuration and turns them into records on request. init()
 * has to run before a menu is asked for, since it fills the id lists that the menus walk. Menus
 * are built anew on each call, so their filters follow the state of the life.
 */
#include "life/config/SXConfig.h"

#include "life/records/ConfigParameter.h"
#include "life/records/LegacyRecords.h"
#include "life/records/MenuParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"

namespace life {
namespace {

template <class Record>
std::vector<std::shared_ptr<Record>> recordsOf(const IdList& ids) {
    std::vector<std::shared_ptr<Record>> records;
    // One record for each id, in the order of the ids, with repeats kept.
    for (const int id : ids) records.push_back(Record::getData(id));
    return records;
}

template <class Test>
MenuList menusWhere(const IdList& ids, Test isListed) {
    MenuList menus = recordsOf<MenuParameter>(ids);
    // The test gets a reference, so each id must lead to a record.
    std::erase_if(menus, [&](const auto& menu) { return !isListed(*menu); });
    return menus;
}

}  // namespace

void SXConfig::init() {
    sxID = ConfigParameter(ConfigRow::Gauges).getIDList();
    goldID = ConfigParameter(ConfigRow::MoneyMenu).getIDList();
    friendID = ConfigParameter(ConfigRow::RelationsMenu).getIDList();
    menuID = ConfigParameter(ConfigRow::WorkMenu).getIDList();
    menuID4 = ConfigParameter(ConfigRow::LeisureMenu).getIDList();
    // Has to follow the lines above, as getGoldList() walks goldID.
    gameData().goldList = getGoldList();
    gameData().wrokList = getWrokist();
}

MenuList SXConfig::getMenu1() const {
    return menusWhere(goldID, [](const MenuParameter& menu) { return menu.isAdd(); });
}

MenuList SXConfig::getMenu2() const {
    MenuList menus =
        menusWhere(friendID, [](const MenuParameter& menu) { return menu.isAdd() && menu.isUnlockMenu(); });
    for (const auto& character : gameData().roleList) {
        if (!character->isChild()) continue;
        // Each child gets a row of its own from the same record id and is then attached to it.
        // This needs a separate object from each getData(); with a shared one, all rows would lead
        // to the last child.
        menus.push_back(MenuParameter::getData(MenuId::Child));
        menus.back()->myFriendParameter = character;
    }
    return menus;
}

MenuList SXConfig::getMenu3() const {
    return menusWhere(menuID, [](const MenuParameter& menu) { return menu.isAge(false); });
}

// Unlike the other three menus, this one lists its ids without a filter.
MenuList SXConfig::getMenu4() const { return recordsOf<MenuParameter>(menuID4); }

std::vector<std::shared_ptr<GoldParameter>> SXConfig::getGoldList() const { return recordsOf<GoldParameter>(goldID); }

std::vector<std::shared_ptr<WrokParameter>> SXConfig::getWrokist() const { return recordsOf<WrokParameter>(wrokID); }

}  // namespace life
