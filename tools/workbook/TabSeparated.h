#pragma once

#include <string>
#include <string_view>

#include "runtime/workbook/Sheet.h"

namespace workbook {

/// Reads a sheet from tab-separated UTF-8 text, line N (from 0) being row N. A cell that is wholly a decimal number
/// becomes a number and any other a text; a leading ' forces a text. The escapes are \r, \n, \t and \\.
/// Throws std::runtime_error with a message that begins with the line's number (from 1).
runtime::Sheet readTabSeparated(std::string name, std::string_view text);

}  // namespace workbook
