#pragma once

#include <stdexcept>

#include "runtime/core/Bytes.h"
#include "runtime/workbook/Sheet.h"

namespace runtime {

/// Says what is wrong with a workbook that cannot be read or written.
class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the numbers and texts of a BIFF8 workbook, in a compound file or bare. Throws WorkbookError.
Workbook readWorkbook(ByteView bytes);
/// The workbook as an .xls file. Throws WorkbookError for what the format cannot hold.
Bytes writeWorkbook(const Workbook& workbook);

}  // namespace runtime
