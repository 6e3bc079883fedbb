#pragma once

#include "life/records/ParameterCore1.h"

namespace life {

/// One attribute of one person: its value, and the rules of its row that cap it, decay it and pay its bonuses.
class SXParameter : public ValueRecord {
public:
    explicit SXParameter(int attribute = 0) : ValueRecord(Sheet::Attributes, attribute) {}
    /// A new attribute at its start value.
    static std::shared_ptr<SXParameter> getData(int attribute);
    /// The first of the basic attributes with this name, or 0.
    static int getID(std::string_view attributeName);

    void savedFields(framework::FieldTable& field) override;

    /// Goes back to the start value. For stamina that is the monthly refill.
    void init();
    /// Sets the value within its limits. It counts neither as a gain nor towards a bonus.
    void setValue(double value);
    /// Changes the value within its limits, pays the growth bonuses that fall due, and may show a toast.
    void addValue(double amount, bool show = false);
    void addDataA(const DataA& item);
    /// The death check: a vital attribute below 1 marks the life as over.
    bool onOverSX() const;
    /// The month's decay.
    void onNextMonth();

    /// The start value and the cap. For stamina both are the cap with the perk and the age penalty.
    std::int64_t getValueMax1() const;
    std::int64_t getValueMax4() const;
    /// The row's own cap; 0 is none.
    double getValue4() const { return getSheetNumber(AttrCol::Cap); }
    bool isMax() const { return getValue4() != 0 && value1 >= getValue4(); }
    /// How full the gauge is, as a share and as a percentage.
    double getRate1() const;
    int getRate1X() const { return runtime::toInt(getRate1() * 100); }

    int getValue9() const { return getSheetInt(AttrCol::BonusStep); }
    int getType12() const { return getSheetInt(AttrCol::Display); }
    /// Months, then amount.
    Range getArray7() const { return getRange(AttrCol::Decay); }
    /// Attribute, then amount.
    Range getArray10() const { return getRange(AttrCol::BonusAward); }
    /// Whether condition texts, and whether award texts, name it.
    bool isShowTJ() const { return getSheetInt(AttrCol::Hidden) == 0; }
    bool isShownInAwards() const { return isSheetNull(AttrCol::Display); }
    int isSXType() const { return id == Attr::Drawing || id == Attr::Writing ? 1 : 0; }
    double getUserSXValue() const;
    /// A new record of the role whose relationship this is.
    std::shared_ptr<FriendParameter> getFriendParameter() const;

    /// A blank and the value as a money text, in red.
    std::string getName3() const;
    /// What the player is told when she has too little of it.
    std::string getNoInfo() const;

    /// The sum of all changes, less the bonus steps paid.
    double value2 = 0;
    double value3 = 0;
    /// Months since the last gain.
    int monthNum = 0;
    /// The value when the present decay period began.
    double oldValue1 = 0;
    /// Bonuses paid.
    int addMoreNum = 0;

private:
    std::int64_t getStaminaCap() const;
    void payBonuses();
    void decayRelationship(int amount);
};

}  // namespace life
