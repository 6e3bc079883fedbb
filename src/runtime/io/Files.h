#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Bytes.h"

namespace runtime {

/// The whole of a regular file; nothing when it cannot be read.
std::optional<Bytes> readFile(const std::string& path);
/// The same, read without first zeroing the room for it.
std::optional<FileBytes> readWholeFile(const std::string& path);
/// Makes or overwrites a file; false when that failed.
bool writeFile(const std::string& path, ByteView bytes);

/// The file that a packaged address such as "./assets/movie/ui.movie?r=1" names under Environment::packageFolder.
/// Nothing for an address that is empty or leads out of that folder.
std::optional<std::string> packagedFilePath(std::string_view address);

}  // namespace runtime
