/*
 * Adds the five shared fields to the saved table, after those of the base record.
 */
#include "life/records/ParameterCore1.h"

#include "framework/data/FieldTable.h"

namespace life {

void ValueRecord::savedFields(framework::FieldTable& field) {
    ParameterSheet::savedFields(field);
    field("type", type);
    field("name", name);
    field("rotation", rotation);
    field("speed", speed);
    field("value1", value1);
}

}  // namespace life
