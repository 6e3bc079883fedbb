#pragma once

#include <cstdint>
#include <optional>

namespace runtime {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const;
};

/// An upright rectangle. It holds its left and top edges, not its right and bottom ones.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both. One with neither width nor height counts for nothing.
    Rect united(const Rect& other) const;
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    /// The smallest rectangle of whole numbers around it.
    Rect roundedOut() const;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on the screen.
    static Matrix rotation(double radians);
    /// Stretches one rectangle onto another.
    static Matrix fitting(const Rect& from, const Rect& to);

    bool operator==(const Matrix&) const = default;
    /// This map followed by `outer`.
    Matrix then(const Matrix& outer) const;
    /// Nothing when the map flattens the plane.
    std::optional<Matrix> inverse() const;
    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    bool isUpright() const { return b == 0 && c == 0; }
};

}  // namespace runtime
