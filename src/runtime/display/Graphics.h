#pragma once

#include <vector>

#include "runtime/display/Canvas.h"

namespace runtime {

/// A colour with its opacity.
struct Shade {
    Rgb color = 0;
    double alpha = 1;
};

/// The figures that a shape or a sprite draws itself. Even a figure of alpha 0 has bounds and takes the pointer.
class Graphics {
public:
    void fillRect(const Rect& area, Rgb color, double alpha = 1);
    /// A border along the inside of `area`.
    void strokeRect(const Rect& area, Rgb color, double thickness = 1, double alpha = 1);
    void fillCircle(Point centre, double radius, Rgb color, double alpha = 1);
    /// Fills `area` with a gradient from `inner` at the centre of `box` to `outer` at the ellipse inside it and beyond.
    void fillRadialGradient(const Rect& area, const Rect& box, Shade inner, Shade outer);
    void clear() { figures_.clear(); }

    Rect bounds() const;
    bool contains(Point point) const;
    void draw(Canvas& canvas, const Paint& paint) const;

private:
    struct Figure {
        Rect area;
        Shade shade;
        PictureRef picture;
        bool round = false;
    };

    std::vector<Figure> figures_;
};

}  // namespace runtime
