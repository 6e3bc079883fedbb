/*
 * Adds the reminder switches and investment offsets to the fields GameDataCore saves.
 */
#include "life/state/GData.h"

#include "framework/data/FieldTable.h"

namespace life {

void GData::savedFields(framework::FieldTable& field) {
    GameDataCore::savedFields(field);
    field("hitList", hitList);
    field("tzRate", tzRate);
}

}  // namespace life
