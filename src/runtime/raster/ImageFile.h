#pragma once

#include <optional>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/display/Pixels.h"

namespace runtime {

struct ImageSize {
    int width = 0;
    int height = 0;
};

/// The size that a PNG file's header gives; nothing for another file or an absurd size.
std::optional<ImageSize> pngSize(ByteView file);
/// Reads a PNG or JPEG file; nothing when it is damaged.
std::optional<Pixels> decodeImage(ByteView file);
/// False when the file cannot be written.
bool writePng(const Pixels& pixels, const std::string& path);

}  // namespace runtime
