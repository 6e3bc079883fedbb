#pragma once

#include <optional>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/display/Pixels.h"

namespace runtime {

/// Reads a PNG or JPEG file; nothing when it is damaged.
std::optional<Pixels> decodeImage(ByteView file);
/// The same picture at another size, as resampled() makes it of the whole, decoded without holding the whole.
std::optional<Pixels> decodeImageAt(ByteView file, int columns, int rows);
/// False when the file cannot be written.
bool writePng(const Pixels& pixels, const std::string& path);

}  // namespace runtime
