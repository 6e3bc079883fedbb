#pragma once

#include <cstdint>

#include "runtime/display/Canvas.h"
#include "runtime/display/Filter.h"

namespace runtime {

class DisplayObject;

/// Fractal noise that tiles without seams.
struct Noise {
    /// The size of its largest features, in pixels.
    double periodX = 64;
    double periodY = 64;
    int octaves = 1;
    std::uint32_t seed = 0;
    /// One noise in red, green and blue alike, rather than one each.
    bool grey = false;
};

/// A picture that can be drawn into and changed, shown by a Bitmap. Its memory goes with its last owner.
class Image {
public:
    /// `fill` is 0xAARRGGBB; an opaque fill keeps the image opaque under draw().
    Image(int width, int height, std::uint32_t fill = 0xFFFFFFFF);

    int width() const { return width_; }
    int height() const { return height_; }
    /// The contents as they are now.
    const PictureRef& picture() const { return picture_; }

    /// Draws a snapshot of the object, in its own coordinates mapped by `matrix`. The first snapshot into a fresh image
    /// costs no pixels until it is seen, and is sharp at any window size.
    void draw(const DisplayObject& object, const Matrix& matrix = {}, BlendMode blend = BlendMode::Normal);
    void applyFilter(const Filter& filter);
    /// Replaces the contents by opaque noise.
    void fillNoise(const Noise& noise);
    /// Moves the contents; what leaves one edge comes back at the opposite one.
    void scrollAround(int dx, int dy);
    Pixels pixels() const { return picture_->rasterize(width_, height_); }

private:
    Rect area() const;
    void replace(Pixels pixels);

    int width_;
    int height_;
    PictureRef picture_;
    bool holdsSnapshot_ = false;
};

}  // namespace runtime
