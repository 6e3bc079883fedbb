#pragma once

#include <optional>

#include "runtime/core/Bytes.h"

namespace runtime {

/// What a PNG file says of itself, read without decoding it.
struct PngFacts {
    int width = 0;
    int height = 0;
    /// Pixels to a design pixel. Baked images state it in a text chunk; any other image counts as 1.
    int density = 1;
};

/// Nothing when the bytes do not start as a PNG file of a sensible size does.
std::optional<PngFacts> readPngFacts(ByteView file);

/// The same PNG file, stating a density from 1 to 9.
Bytes withPngDensity(ByteView file, int density);

}  // namespace runtime
