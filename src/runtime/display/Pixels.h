#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/display/Geometry.h"

namespace runtime {

/// A raster in memory: rows from the top, each pixel 0xAARRGGBB with its colour already multiplied by its alpha.
struct Pixels {
    Pixels() = default;
    Pixels(int columns, int rows, std::uint32_t fill = 0)
        : width(columns), height(rows), data(static_cast<std::size_t>(columns) * rows, fill) {}

    bool operator==(const Pixels&) const = default;
    bool empty() const { return data.empty(); }
    Rect area() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
    std::uint32_t* row(int y) { return data.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* row(int y) const { return data.data() + static_cast<std::size_t>(y) * width; }
    std::uint32_t at(int x, int y) const { return row(y)[x]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;
};

}  // namespace runtime
