/*
 * Keeps one attribute's value and applies its row's rules: limits, growth bonuses, monthly decay
 * and the death check. addValue() is the common path for changes; even setValue() and the decay
 * end there. A gain sets `monthNum` to 0, so the next onNextMonth() opens a new decay period.
 * Bonuses are paid into gameData(), and a death is reported to roleManage().
 */
#include "life/records/SXParameter.h"

#include "framework/data/FieldTable.h"
#include "framework/helpers/TxtColor.h"
#include "life/managers/RoleManage.h"
#include "life/records/MessageParameter.h"
#include "life/state/GameData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

constexpr int kLastBasicAttribute = 39;
constexpr int kPerkStamina = 15;
constexpr double kDefaultGaugeLength = 100;

}  // namespace

std::shared_ptr<SXParameter> SXParameter::getData(int attribute) {
    auto made = std::make_shared<SXParameter>(attribute);
    made->init();
    return made;
}

int SXParameter::getID(std::string_view attributeName) {
    for (int attribute = 0; attribute <= kLastBasicAttribute; ++attribute) {
        if (SXParameter(attribute).getName1() == attributeName) return attribute;
    }
    return 0;
}

void SXParameter::savedFields(framework::FieldTable& field) {
    ValueRecord::savedFields(field);
    field("value2", value2);
    field("value3", value3);
    field("monthNum", monthNum);
    field("oldValue1", oldValue1);
    field("addMoreNum", addMoreNum);
}

void SXParameter::init() { value1 = getValueMax1(); }

void SXParameter::setValue(double value) {
    value1 = value;
    // Adding 0 applies the limits while `value2` and `monthNum` stay as they are.
    addValue(0);
}

void SXParameter::addValue(double amount, bool show) {
    value1 += amount;
    // The whole amount counts towards bonuses, even what the cap cuts off below: 95 plus 10 under
    // a cap of 100 ends at 100, but counts 10.
    value2 += amount;
    if (amount > 0) monthNum = 0;
    payBonuses();
    if (value1 < 0) value1 = 0;
    // The row's own cap only tells whether there is a limit; getValueMax4() supplies it, with the
    // perk and age adjustments for stamina.
    if (getValue4() != 0) value1 = std::min<double>(value1, getValueMax4());
    if (show) windows().addInfo(getName1() + DataA::getID_Value(id, amount).getValue());
}

void SXParameter::addDataA(const DataA& item) {
    if (!item.isBlank()) addValue(item.value);
}

// The bonus goes to the player, whoever owns the attribute.
void SXParameter::payBonuses() {
    const int step = getValue9();
    // The test is strict. With a step of 10, a `value2` of 25 pays twice and leaves 5, if the
    // limit allows, while exactly 10 pays nothing yet.
    while (step != 0 && addMoreNum < getSheetInt(AttrCol::BonusLimit) && value2 > step) {
        value2 -= step;
        ++addMoreNum;
        const auto [attribute, amount] = getArray10();
        gameData().addSX(attribute, amount);
    }
}

bool SXParameter::onOverSX() const {
    if (getType() != AttrKind::Vital || value1 >= 1) return false;
    roleManage().roleOverString = getSheetString(AttrCol::DeathCause);
    roleManage().isOver = true;
    return true;
}

void SXParameter::onNextMonth() {
    if (monthNum == 0) oldValue1 = value1;
    ++monthNum;
    if (isSheetNull(AttrCol::Decay)) return;
    const auto [months, amount] = getArray7();
    // With "3-2" the first two months pass and the third takes 2. A decaying attribute then loses
    // 2 every month until a gain, because a loss does not reset `monthNum`.
    if (monthNum < months) return;

    if (getType() != AttrKind::Decaying) {
        decayRelationship(amount);
    } else if (value1 > 0) {
        addValue(-amount);
        MessageParameter::addSXID(MessageId::AttributeDecayed, id);
    }
}

void SXParameter::decayRelationship(int amount) {
    const auto member = roleManage().getRoleID(getSheetInt(AttrCol::Role));
    if (!member || !member->isEventReady()) return;
    // A value above its level at the start of the period is spared. Either way a new period
    // begins, so a relationship loses at most once per period.
    if (oldValue1 >= value1) {
        addValue(-amount);
        MessageParameter::addSXID(MessageId::RelationDecayed, id);
    }
    monthNum = 0;
}

std::int64_t SXParameter::getValueMax1() const {
    return id == Attr::Stamina ? getStaminaCap() : getSheetMoney(AttrCol::Start);
}

std::int64_t SXParameter::getValueMax4() const {
    return id == Attr::Stamina ? getStaminaCap() : getSheetMoney(AttrCol::Cap);
}

std::int64_t SXParameter::getStaminaCap() const {
    const GameData& life = gameData();
    // A cap of 100 with the perk and an `ageTL` of 5 gives 110.
    return getSheetInt(AttrCol::Cap) + (life.hasSX(Attr::PerkStamina) ? kPerkStamina : 0) - life.ageTL;
}

double SXParameter::getRate1() const { return value1 / (getValue4() != 0 ? getValue4() : kDefaultGaugeLength); }

double SXParameter::getUserSXValue() const { return gameData().getSXValue(id); }

std::shared_ptr<FriendParameter> SXParameter::getFriendParameter() const {
    return FriendParameter::getData(getSheetInt(AttrCol::Role));
}

std::string SXParameter::getName3() const { return framework::TxtColor::getR(" " + getNumToWString(value1)); }

std::string SXParameter::getNoInfo() const {
    return getName1() + "不足！当前:" + runtime::toText(value1) + "\r" + getSheetString(AttrCol::ShortfallHint);
}

}  // namespace life
