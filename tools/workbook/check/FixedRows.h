#pragma once

#include <vector>

#include "tools/workbook/check/WorkbookCheck.h"

namespace workbook {

/// The faults of the rows that the rules address by number: missing, or not of the kind that the rules take them for.
std::vector<Fault> checkFixedRows();

}  // namespace workbook
