/*
 * Builds the entries of a menu row, decides whether the row is listed, unlocked and ready to open,
 * and composes its label. Listing and unlocking are plain tests, while isReady() may also open a
 * box with the reason for a refusal. The rules and labels that concern a person go through
 * findCastMember(), where a child set on the row takes precedence over the role in the sheet.
 */
#include "life/records/MenuParameter.h"

#include "framework/helpers/TxtColor.h"
#include "life/managers/FDManage.h"
#include "life/records/LegacyRecords.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

using framework::TxtColor;

/// Fresh records of these rows. Each also takes its place, by id, in the registry if that place is still empty.
template <class Record>
std::vector<std::shared_ptr<Record>> makeAndRegister(const IdList& rows,
                                                     std::vector<std::shared_ptr<Record>>& registry) {
    std::vector<std::shared_ptr<Record>> records;
    for (const int row : rows) {
        auto record = Record::getData(row);
        // The row number is the index in the registry. With 3 places and row 5 it grows to 6, and
        // places 3 and 4 stay empty. A record already registered is kept, so the fresh one
        // returned for that row is then a separate object; only for an empty place do the list and
        // the registry share one.
        if (row >= std::ssize(registry)) registry.resize(row + 1);
        if (!registry[row]) registry[row] = record;
        records.push_back(std::move(record));
    }
    return records;
}

template <class Record>
std::vector<std::shared_ptr<ParameterSheet>> asRows(const std::vector<std::shared_ptr<Record>>& records) {
    return {records.begin(), records.end()};
}

}  // namespace

std::vector<std::shared_ptr<WrokParameter>> MenuParameter::getWrokist() const {
    auto activities = makeAndRegister(getArrayID(), gameData().wrokList);
    // The filter runs after registering, so an activity that is hidden in this mode still gets its
    // place in wrokList.
    std::erase_if(activities, [](const auto& activity) { return !activity->isAdd(); });
    return activities;
}

std::vector<std::shared_ptr<GameParameter>> MenuParameter::getGameist() const {
    return makeAndRegister(getArrayID(), gameData().gameList);
}

std::vector<std::shared_ptr<ParameterSheet>> MenuParameter::getMenuList() const {
    if (getType() == MenuType::Activities) return asRows(getWrokist());
    if (getType() == MenuType::OwnedItems) return asRows(getGameist());
    return {};
}

bool MenuParameter::isReady() const {
    if (!isAge()) return false;
    const GameData& life = gameData();
    if (id == MenuId::Work && life.runsBusiness()) {
        windows().addClickTitleInfo("工作", "你已创业，无法再工作。");
        return false;
    }
    // Attribute 0 means no requirement. The amount itself is enough: with 50 needed, 49 is refused
    // and 50 passes.
    const int needed = getSheetInt(MenuCol::NeededAttribute);
    if (needed != 0 && life.getSXValue(needed) < getSheetMoney(MenuCol::NeededAmount)) {
        windows().addClickTitleInfo(getName1(), getSheetString(MenuCol::NeededText));
        return false;
    }
    return true;
}

bool MenuParameter::isAdd() const { return getType16() != 1 || gameData().gameModel != GameMode::Ordinary; }

// One column says whether a role is needed at all; findCastMember() reads who it is from another
// and gives null while that person is not in the cast.
bool MenuParameter::isUnlockMenu() const { return getSheetInt(MenuCol::NeedsRole) == 0 || findCastMember(); }

std::shared_ptr<FriendParameter> MenuParameter::findCastMember() const {
    return myFriendParameter ? myFriendParameter : FDManage::instance().getRoleID(getSheetInt(MenuCol::Role));
}

std::shared_ptr<FriendParameter> MenuParameter::getFriendParameter() const {
    const auto member = findCastMember();
    // The fallback keeps the result from being null, but it is a new record that is not part of
    // the cast, so changes to it are not kept there.
    return member ? member : FriendParameter::getData(getSheetInt(MenuCol::Role));
}

SXParameter& MenuParameter::getSX5() const {
    // A child carries the relationship in its own attributes; for other rows it is one of the
    // player's. The result is a reference, so a change through it reaches that owner.
    const FriendParameter& owner = myFriendParameter ? *myFriendParameter : gameData();
    return owner.getSXParameter(getType5());
}

// A relationship of 75 fills 0.75 of the bar.
double MenuParameter::getRate100() const { return getSX5().value1 / 100; }

std::string MenuParameter::getItemInfo() {
    std::string text = getLabel() + getCountNote();
    if (isShowHP()) text += TxtColor::getR(" 关系 " + runtime::toText(getSX5().value1));
    if (const int shown = getSheetInt(MenuCol::ShownAttribute); shown != 0) {
        text += gameData().getSXParameter(shown).getName3();
    }
    return text;
}

std::string MenuParameter::getLabel() const {
    // Tested before the cast lookup, because this label needs no member.
    if (getType() == MenuType::OwnedItems) return getName1() + getTxtColorR(gameData().getSXValue(Attr::TotalAssets));
    const auto member = findCastMember();
    if (!member) return getName1();
    switch (getType()) {
        case MenuType::Activities: return getName1() + member->getInfo4();
        case MenuType::Friend: return getName1() + member->getInfo6();
        case MenuType::Child: return member->getName3();
        default: return getName1();
    }
}

std::string MenuParameter::getCountNote() const {
    const GameData& life = gameData();
    switch (id) {
        case MenuId::Rental: return TxtColor::getR(life.zuHomeListID.size());
        case MenuId::Gifts: return TxtColor::getR(FDManage::instance().getAllGiftNum());
        case MenuId::Investments: return TxtColor::getR(life.tzList.size());
        case MenuId::Groups: return TxtColor::getR(life.groupID.size());
        default: return "";
    }
}

}  // namespace life
