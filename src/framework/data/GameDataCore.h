#pragma once

#include "runtime/value/Storable.h"

namespace framework {

class FieldTable;

/// The base of every record that is saved or reads the workbook. A record names its saved fields once, in savedFields()
/// (see FieldTable.h), and is saved as the map of those.
class GameDataCore : public runtime::Storable {
public:
    static constexpr const char* ROLE_NEXT_NEW_DAY = "role_next_new_day";
    static constexpr const char* NEW_ROLE_DATA = "new_role_data";

    /// An override calls its base's first, then adds its own fields.
    virtual void savedFields(FieldTable& field);

    /// Sets every field that `source` names, converted to the field's type, and rebuilds nested records. Other keys and
    /// values of the wrong kind are skipped; fields that it lacks keep what they hold.
    virtual void loadData(const runtime::Value& source);
    /// The record as a plain tree, the form that loadData() takes.
    runtime::Value clone() const { return toValue(); }
    /// Flushes the local store, which writes this record if it holds it.
    void saveData() const;
    /// Loads the record from the store's default key, if anything is there.
    void loadSaveData();

    void encode(runtime::CborWriter& writer) const final;

    int id = 0;
};

/// A record that is filled from a plain map when it is made. A derived class calls parser() from its own constructor.
class ParameterBody : public GameDataCore {
public:
    explicit ParameterBody(const runtime::Value& source = {}) { parser(source); }

    /// Like loadData(), but the first key that cannot be set ends the copy and the answer is false.
    bool parser(const runtime::Value& source = {});
};

}  // namespace framework
