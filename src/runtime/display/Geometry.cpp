/*
 * Rectangle and affine map arithmetic on plain values; nothing here keeps state. Maps are built by
 * rotation() and fitting(), chained with then() and undone with inverse(), and both of these place
 * the new offset by sending a point through apply().
 */
#include "runtime/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace runtime {

double Point::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
    if (empty() || other.empty()) return {};
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles that merely touch or lie apart would leave a zero or negative size, so they all
    // become the same zero Rect.
    return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
    // Both sizes must be zero to be ignored, so a flat line still widens the result.
    if (width == 0 && height == 0) return other;
    if (other.width == 0 && other.height == 0) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::roundedOut() const {
    const double left = std::floor(x);
    const double top = std::floor(y);
    // The size comes from the rounded edges, not from a rounded width: x 0.5 with width 1 covers 0
    // to 2.
    return {left, top, std::ceil(right()) - left, std::ceil(bottom()) - top};
}

Matrix Matrix::rotation(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

// `from` needs a width and height other than zero, as both are divisors. Mapping x 10 to 30 onto 0
// to 100 gives scale 5 and offset -50.
Matrix Matrix::fitting(const Rect& from, const Rect& to) {
    const double scaleX = to.width / from.width;
    const double scaleY = to.height / from.height;
    return {scaleX, 0, 0, scaleY, to.x - from.x * scaleX, to.y - from.y * scaleY};
}

Matrix Matrix::then(const Matrix& outer) const {
    // The inner offset passes through `outer` too: a shift by 10 followed by a scale of 2 shifts
    // by 20.
    const Point origin = outer.apply(Point{tx, ty});
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverse() const {
    const double determinant = a * d - b * c;
    // Rejects zero, subnormal, infinite and NaN determinants alike.
    if (!std::isnormal(determinant)) return std::nullopt;
    Matrix inverted{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The offset of `inverted` is still zero here, so this applies its linear part alone.
    const Point origin = inverted.apply(Point{-tx, -ty});
    inverted.tx = origin.x;
    inverted.ty = origin.y;
    return inverted;
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Negative edge components pull the corner back. A quarter turn takes {0, 0, 4, 2} to {-2, 0,
    // 2, 4}.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

}  // namespace runtime
