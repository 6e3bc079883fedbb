/*
 * Does integer arithmetic on pixel rectangles: rounding from fractional areas, clipping, joining
 * and moving. Operations return new boxes and may yield inverted ones, which empty() recognises.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/core/Numbers.h"
#include "runtime/display/Pixels.h"

namespace runtime {

/// A rectangle of whole pixels.
struct PixelBox {
    // Right and bottom are exclusive: left 2 and right 5 hold columns 2, 3 and 4.
    int left = 0, top = 0, right = 0, bottom = 0;

    static PixelBox of(const Pixels& pixels) { return {0, 0, pixels.width, pixels.height}; }
    /// Each edge goes to the nearest line between pixels.
    static PixelBox nearest(const Rect& area) {
        // Halves go up, 2.5 to 3 and -2.5 to -2, so areas that share an edge still share it
        // afterwards. The limit leaves room for differences and moves within an int.
        const auto snapped = [](double edge) {
            constexpr int kFar = 1 << 28;
            return std::clamp(toInt(std::floor(edge + 0.5)), -kFar, kFar);
        };
        return {snapped(area.x), snapped(area.y), snapped(area.right()), snapped(area.bottom())};
    }

    bool operator==(const PixelBox&) const = default;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    /// How many pixels it holds.
    std::int64_t size() const { return empty() ? 0 : std::int64_t{width()} * height(); }
    // Edges are compared exactly, so an empty box that lies outside is not covered.
    bool covers(const PixelBox& other) const { return intersection(other) == other; }
    Rect area() const { return {left * 1.0, top * 1.0, width() * 1.0, height() * 1.0}; }
    PixelBox moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Boxes that lie apart give an inverted result: 0 to 4 with 6 to 9 gives left 6 and right 4.
    // Check empty() before using its width or height.
    PixelBox intersection(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    PixelBox united(const PixelBox& other) const {
        // An empty box must not stretch the result to its own position, so a default box can start
        // a running union.
        if (empty() || other.empty()) return empty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

}  // namespace runtime
