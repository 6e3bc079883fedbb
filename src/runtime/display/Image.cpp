/*
 * Holds a picture of fixed size that either records drawing or is replaced by changed pixels.
 * draw() records on a canvas, whereas filters, noise and scrolling go through replace().
 */
#include "runtime/display/Image.h"

#include <algorithm>

#include "runtime/display/DisplayObject.h"
#include "runtime/raster/FractalNoise.h"
#include "runtime/raster/PixelFilters.h"

namespace runtime {

// Sizes below 1 become 1.
Image::Image(int width, int height, std::uint32_t fill) : width_(std::max(1, width)), height_(std::max(1, height)) {
    Canvas canvas;
    canvas.fill(area(), fill & 0xFFFFFF, {.alpha = (fill >> 24) / 255.0});
    picture_ = canvas.toPicture(area());
}

Rect Image::area() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

void Image::draw(const DisplayObject& object, const Matrix& matrix, BlendMode blend) {
    Canvas canvas;
    // An image that is drawn into again and again must not pile up snapshots.
    canvas.draw(holdsSnapshot_ ? Picture::fromPixels(pixels()) : picture_, {});
    object.drawUnplaced(canvas, {.matrix = matrix, .blend = blend, .clip = area()});
    picture_ = canvas.toPicture(area());
    holdsSnapshot_ = true;
}

void Image::applyFilter(const Filter& filter) {
    Pixels changed = pixels();
    // The qualifier is needed because the member function hides the free one.
    runtime::applyFilter(changed, filter, {1, 1});
    replace(std::move(changed));
}

void Image::fillNoise(const Noise& noise) { replace(fractalNoise(width_, height_, noise)); }

void Image::scrollAround(int dx, int dy) {
    // std::rotate takes the index that moves to the front. For size 10, a shift of 3 gives 7 and
    // -3 gives 3.
    const auto wrapped = [](int shift, int size) { return (size - shift % size) % size; };
    Pixels moved = pixels();
    std::rotate(moved.row(0), moved.row(wrapped(dy, height_)), moved.row(height_));
    for (int y = 0; y < height_; ++y) std::rotate(moved.row(y), moved.row(y) + wrapped(dx, width_), moved.row(y + 1));
    replace(std::move(moved));
}

void Image::replace(Pixels pixels) {
    picture_ = Picture::fromPixels(std::move(pixels));
    // Plain pixels have nothing piled up, so the next draw() needn't flatten them.
    holdsSnapshot_ = false;
}

}  // namespace runtime
