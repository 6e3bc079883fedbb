#pragma once

#include <optional>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/display/Pixels.h"

namespace runtime {

/// Reads a PNG or JPEG file; nothing when it is damaged.
std::optional<Pixels> decodeImage(ByteView file);
/// False when the file cannot be written.
bool writePng(const Pixels& pixels, const std::string& path);

}  // namespace runtime
