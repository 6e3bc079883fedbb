#pragma once

#include "life/records/ParameterCore1.h"

namespace life {

/// A row of one of the status screen's menus: what it opens, when it may, and how its label reads.
class MenuParameter : public ValueRecord {
public:
    explicit MenuParameter(int row = 0) : ValueRecord(Sheet::Menus, row) {}
    static std::shared_ptr<MenuParameter> getData(int row) { return std::make_shared<MenuParameter>(row); }

    /// Fresh records of the row's activities that are listed in the life's mode.
    std::vector<std::shared_ptr<WrokParameter>> getWrokist() const;
    std::vector<std::shared_ptr<GameParameter>> getGameist() const;
    /// Either of the two, by the row's type; or nothing.
    std::vector<std::shared_ptr<ParameterSheet>> getMenuList() const;

    /// It may be opened now. A refusal says why.
    bool isReady() const;
    /// It is listed in the life's mode.
    bool isAdd() const;
    /// It needs no cast member, or that member has been met.
    bool isUnlockMenu() const;
    /// The row's child; else its member of the cast; else a fresh record of its role.
    std::shared_ptr<FriendParameter> getFriendParameter() const;

    /// The relationship attribute that the row shows as a bar, and how full the bar is.
    int getType5() const { return getSheetInt(MenuCol::Relation); }
    bool isShowHP() const { return getType5() != 0; }
    SXParameter& getSX5() const;
    double getRate100() const;
    std::string getItemInfo() override;

    /// Its place in the relationships menu.
    int index1() const { return getSheetInt(MenuCol::Order); }
    static int indexID() { return 1; }
    int getType16() const { return getSheetInt(MenuCol::HighSociety); }
    IdList getArrayID() const { return getIds(MenuCol::Activities, ','); }
    Range getAgeArrayID() const { return getRange(MenuCol::Ages); }

    /// The child that a per-child row stands for.
    std::shared_ptr<FriendParameter> myFriendParameter;

private:
    std::shared_ptr<FriendParameter> findCastMember() const;
    std::string getLabel() const;
    std::string getCountNote() const;
};

}  // namespace life
