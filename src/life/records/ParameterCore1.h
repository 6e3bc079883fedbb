#pragma once

#include "life/records/ParameterSheet.h"

namespace life {

/// A record with the five fields that most saved records share. The rules use only `name` and `value1`.
class ValueRecord : public ParameterSheet {
public:
    using ParameterSheet::ParameterSheet;

    void savedFields(framework::FieldTable& field) override;

    const std::string& getCN() const { return getName1(); }
    double getValue1() const { return getSheetNumber(Col::Value); }

    int type = 1;
    /// The life record keeps the player's name here.
    std::string name;
    int rotation = 0;
    int speed = 0;
    /// An attribute's value, or the count of a received gift.
    double value1 = 0;
};

/// The base of people, gifts, chats, jobs and achievements.
class ParameterCore1 : public ValueRecord {
public:
    using ValueRecord::ValueRecord;

    Range getAgeArrayID() const { return getRange(Col::Ages); }
    IdList getArrayID() const { return getIds(Col::Ids, ','); }
    int getType5() const { return getSheetInt(Col::SubType); }
    DataList getSXIDListArray() const { return getDataA(Col::Awards); }
};

}  // namespace life
