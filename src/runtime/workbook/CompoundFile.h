#pragma once

#include <string_view>

#include "runtime/core/Bytes.h"

namespace runtime {

/// Whether the bytes begin as a compound file, the container of an .xls workbook.
bool isCompoundFile(ByteView bytes);
/// The stream of that name. Throws WorkbookError when it is missing or the file is damaged.
Bytes readCompoundStream(ByteView file, std::u16string_view name);
/// A compound file that holds one stream, which may be padded with zeros. Throws WorkbookError above some 7 MB.
Bytes writeCompoundFile(std::u16string_view name, Bytes stream);

}  // namespace runtime
