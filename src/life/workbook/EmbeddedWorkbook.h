#pragma once

#include "runtime/core/Bytes.h"

namespace life {

/// The .xls file compiled from the sheets under content/. tools/workbook generates the definition.
runtime::ByteView embeddedWorkbook();

}  // namespace life
