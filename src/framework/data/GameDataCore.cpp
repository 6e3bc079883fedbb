/*
 * Routes the loading and saving of records through the virtual savedFields(), so that each
 * record's one field list serves both directions.
 */
#include "framework/data/GameDataCore.h"

#include "framework/data/FieldTable.h"
#include "framework/store/LocalStoreManage.h"

namespace framework {

void GameDataCore::savedFields(FieldTable& field) { field("id", id); }

void GameDataCore::loadData(const runtime::Value& source) {
    FieldTable field(source);
    savedFields(field);
}

void GameDataCore::saveData() const { LocalStoreManage::flush(); }

void GameDataCore::loadSaveData() {
    const runtime::Value saved = LocalStoreManage::load();
    if (saved.truthy()) loadData(saved);
}

// The base type's codec is enough here: savedFields() is virtual, so a derived record's fields are
// written too.
void GameDataCore::encode(runtime::CborWriter& writer) const { FieldCodec<GameDataCore>::write(writer, *this); }

bool ParameterBody::parser(const runtime::Value& source) {
    for (const auto& entry : source.map()) {
        // A map of this one entry makes loadedCount() tell whether this very key was taken. Keys
        // set before a failing one keep their new values.
        const runtime::Value single = runtime::Value::Map{entry};
        FieldTable field(single);
        savedFields(field);
        if (field.loadedCount() == 0) return false;
    }
    return true;
}

}  // namespace framework
