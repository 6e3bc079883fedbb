#pragma once

#include <string>
#include <vector>

#include "runtime/workbook/Sheet.h"
#include "tools/workbook/check/Symbols.h"

namespace workbook {

/// Something wrong with one cell.
struct Fault {
    int sheet = 0;
    int row = 0;
    int column = 0;
    std::string what;
};

/// Finds what the rules would stumble over or silently ignore: missing rows, ids that name nothing or the wrong kind
/// of thing, lists that do not parse, pictures and sounds that the libraries lack. The faults come in sheet order.
/// It needs a run scope, in which it installs the workbook.
std::vector<Fault> checkWorkbook(const runtime::Workbook& book, const Symbols& symbols);

/// "05-events, row 12, column 9: ..."
std::string describe(const Fault& fault, const runtime::Workbook& book);

}  // namespace workbook
