/*
 * Keeps a list of figures and answers for their bounds, hits and drawing. Plain rectangles are
 * stored as an area and a shade, while discs and gradients also carry a Picture that computes its
 * pixels on demand. draw() paints in the order of adding, so later figures lie on top.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>

#include "runtime/raster/PixelMath.h"

namespace runtime {
namespace {

/// A white disc that fills its bounds.
class DiscPicture : public Picture {
public:
    explicit DiscPicture(const Rect& bounds) : Picture(bounds) {}

    Pixels rasterize(int columns, int rows) const override {
        Pixels pixels(columns, rows);
        // Maps the pixel grid onto the square from -1 to 1, where the disc's edge has length 1.
        const Matrix toUnit = Matrix::fitting(pixels.area(), {-1, -1, 2, 2});
        const double radius = std::min(columns, rows) / 2.0;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                // The signed distance to the edge, roughly in pixels and positive inside. Adding
                // 0.5 below makes a pixel centred on the edge half opaque, which smooths the
                // outline.
                const double inside = (1 - toUnit.apply(Point{x + 0.5, y + 0.5}).length()) * radius;
                pixels.row(y)[x] = pixel::of(0xFFFFFF, inside + 0.5);
            }
        }
        return pixels;
    }
};

/// A gradient from the centre of a box to the ellipse inside it.
class RadialGradientPicture : public Picture {
public:
    RadialGradientPicture(const Rect& bounds, const Rect& box, Shade inner, Shade outer)
        : Picture(bounds), box_(box), inner_(inner), outer_(outer) {}

    Pixels rasterize(int columns, int rows) const override {
        Pixels pixels(columns, rows);
        // Goes from pixels to the picture's units, then to the unit circle of `box`, which may
        // differ from the bounds.
        const Matrix toUnit = Matrix::fitting(pixels.area(), bounds()).then(Matrix::fitting(box_, {-1, -1, 2, 2}));
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                // Capped at 1, so everything beyond the ellipse takes the outer shade.
                const double share = std::min(1.0, toUnit.apply(Point{x + 0.5, y + 0.5}).length());
                pixels.row(y)[x] = pixel::of(pixel::mixed(inner_.color, outer_.color, pixel::level(share)),
                                             inner_.alpha + (outer_.alpha - inner_.alpha) * share);
            }
        }
        return pixels;
    }

private:
    Rect box_;
    Shade inner_;
    Shade outer_;
};

}  // namespace

void Graphics::fillRect(const Rect& area, Rgb color, double alpha) { figures_.push_back({area, {color, alpha}}); }

void Graphics::strokeRect(const Rect& area, Rgb color, double thickness, double alpha) {
    // The side strips leave out the corners, which would otherwise be painted twice and show
    // darker in a translucent border. A height of 50 with thickness 2 leaves 46.
    const double between = area.height - 2 * thickness;
    fillRect({area.x, area.y, area.width, thickness}, color, alpha);
    fillRect({area.x, area.bottom() - thickness, area.width, thickness}, color, alpha);
    fillRect({area.x, area.y + thickness, thickness, between}, color, alpha);
    fillRect({area.right() - thickness, area.y + thickness, thickness, between}, color, alpha);
}

void Graphics::fillCircle(Point centre, double radius, Rgb color, double alpha) {
    const Rect area = Rect{centre.x, centre.y, 0, 0}.inflated(radius, radius);
    // The disc is white and gets its colour from the tint in draw(); the last value makes
    // contains() test the circle rather than its square.
    figures_.push_back({area, {color, alpha}, std::make_shared<DiscPicture>(area), true});
}

void Graphics::fillRadialGradient(const Rect& area, const Rect& box, Shade inner, Shade outer) {
    // White at full alpha, since the pixels already hold both shades. The figure isn't round, so
    // its whole area takes the pointer.
    figures_.push_back({area, {0xFFFFFF, 1}, std::make_shared<RadialGradientPicture>(area, box, inner, outer)});
}

Rect Graphics::bounds() const {
    // Starts from a zero Rect, which united() ignores; without figures that is the result.
    Rect all;
    for (const Figure& figure : figures_) all = all.united(figure.area);
    return all;
}

bool Graphics::contains(Point point) const {
    return std::ranges::any_of(figures_, [&](const Figure& figure) {
        return figure.area.contains(point) &&
               (!figure.round || (point - figure.area.centre()).length() <= figure.area.width / 2);
    });
}

void Graphics::draw(Canvas& canvas, const Paint& paint) const {
    for (const Figure& figure : figures_) {
        Paint shaded = paint.nested({}, figure.shade.alpha);
        // Figures with a picture are coloured through this tint.
        shaded.tint = figure.shade.color;
        if (figure.picture) {
            canvas.draw(figure.picture, shaded);
        } else {
            canvas.fill(figure.area, figure.shade.color, shaded);
        }
    }
}

}  // namespace runtime
