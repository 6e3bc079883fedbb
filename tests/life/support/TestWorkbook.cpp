/*
 * Builds a small workbook in memory and gives it to the asset manager, so that the game's records
 * read their rows from it. The constructor fills in the attributes, the family and the menu lists,
 * and tests add or change cells later through the same setter. The workbook and the manager share
 * one data object, so a later write reaches the rows that the game looks up.
 */
#include "tests/life/support/TestWorkbook.h"

#include "framework/data/XLSData.h"
#include "life/managers/GameAssetsManage.h"

namespace support {

using namespace life;

// Makes one blank sheet for each index below Sheet::Count, so a sheet can be addressed by its
// constant before anything is written to it.
TestWorkbook::TestWorkbook() : data_(std::make_shared<framework::XLSData>(std::vector<runtime::Sheet>(Sheet::Count))) {
    GameAssetsManage::instance().myXLSData = data_;
    addAttributes();
    addFamily();
    set(Sheet::Config, ConfigRow::Gauges, {{ConfigCol::Ids, "4,5,6,7,8,9,10,11,25,26"}});
    set(Sheet::Config, ConfigRow::MoneyMenu, {{ConfigCol::Ids, "21,22,24,23"}});
    set(Sheet::Config, ConfigRow::RelationsMenu, {{ConfigCol::Ids, "31,32,33,34,35"}});
    set(Sheet::Config, ConfigRow::WorkMenu, {{ConfigCol::Ids, "1,4,2,3"}});
    set(Sheet::Config, ConfigRow::LeisureMenu, {{ConfigCol::Ids, "8,9,10,11,12"}});
}

// Writes cell by cell and leaves the row's other cells alone, so several calls can build up one
// row and the last value for a cell counts. A sheet index out of range throws.
void TestWorkbook::set(int sheet, int row, Cells cells) {
    for (const auto& [column, cell] : cells) data_->excelFile.sheets.at(sheet).setCell(row, column, cell);
}

// The role and its relation attribute name each other, so both rows are written together. The
// attribute has a cap of 100 and no start value.
void TestWorkbook::addFriend(int role, const char* name, int sex, int relationAttribute) {
    set(Sheet::Roles, role,
        {{RoleCol::Sex, sex},
         {RoleCol::Name, name},
         {RoleCol::Kind, RoleKind::Friend},
         {RoleCol::Relation, relationAttribute}});
    set(Sheet::Attributes, relationAttribute,
        {{AttrCol::Name, std::string(name) + "关系"}, {AttrCol::Cap, 100}, {AttrCol::Role, role}});
}

void TestWorkbook::addAttributes() {
    const auto attribute = [this](int id, Cells cells) { set(Sheet::Attributes, id, cells); };
    // Gives every attribute a name first, and the calls below replace it for those whose text the
    // tests read.
    for (int id = 1; id <= Attr::Last; ++id) attribute(id, {{AttrCol::Name, "属性" + std::to_string(id)}});

    attribute(Attr::Age, {{AttrCol::Name, "年龄"}, {AttrCol::Start, 18}});
    attribute(Attr::Charm, {{AttrCol::Name, "颜值"}});
    attribute(Attr::Intelligence, {{AttrCol::Name, "智力"}});
    attribute(Attr::EmotionalIntelligence, {{AttrCol::Name, "情商"}});
    attribute(Attr::Popularity, {{AttrCol::Name, "人气"}});
    attribute(Attr::Money, {{AttrCol::Name, "存款"}});
    attribute(Attr::Stamina, {{AttrCol::Name, "体力"}, {AttrCol::Cap, 50}});
    attribute(Attr::Married, {{AttrCol::Name, "已婚"}, {AttrCol::Kind, AttrKind::YesNo}});
    attribute(Attr::Coupons, {{AttrCol::Name, "VIP券"}});
    attribute(Attr::Prestige, {{AttrCol::Name, "声望"}});

    attribute(Attr::Mood, {{AttrCol::Name, "心情"}, {AttrCol::DeathCause, "郁郁而终"}});
    attribute(Attr::Health, {{AttrCol::Name, "健康"}, {AttrCol::DeathCause, "积劳成疾"}});
    // Adds to the rows written just above, whose names and causes of death stay.
    for (const int id : {Attr::Mood, Attr::Health}) {
        attribute(id, {{AttrCol::Kind, AttrKind::Vital}, {AttrCol::Start, 80}, {AttrCol::Cap, 100}});
    }

    attribute(Attr::FatherRelation, {{AttrCol::Name, "父亲关系"}, {AttrCol::Role, RoleId::Father}});
    attribute(Attr::MotherRelation, {{AttrCol::Name, "母亲关系"}, {AttrCol::Role, RoleId::Mother}});
    // Both parents begin at 50 of 100, unlike a friend, who has no start value.
    for (const int id : {Attr::FatherRelation, Attr::MotherRelation}) {
        attribute(id, {{AttrCol::Start, 50}, {AttrCol::Cap, 100}});
    }
}

// The parents' relation cells point to the attributes set up above. The child's row has only a
// name and a kind, and its other cells stay blank.
void TestWorkbook::addFamily() {
    set(Sheet::Roles, RoleId::Father,
        {{RoleCol::Sex, RoleSex::Male},
         {RoleCol::Name, "爸爸"},
         {RoleCol::Kind, RoleKind::Parent},
         {RoleCol::AgeOffset, 27},
         {RoleCol::Relation, Attr::FatherRelation}});
    set(Sheet::Roles, RoleId::Mother,
        {{RoleCol::Sex, RoleSex::Female},
         {RoleCol::Name, "妈妈"},
         {RoleCol::Kind, RoleKind::Parent},
         {RoleCol::AgeOffset, 25},
         {RoleCol::Relation, Attr::MotherRelation}});
    set(Sheet::Roles, RoleId::Child, {{RoleCol::Name, "孩子"}, {RoleCol::Kind, RoleKind::Child}});
}

}  // namespace support
