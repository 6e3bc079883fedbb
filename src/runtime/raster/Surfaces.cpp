#include "runtime/raster/Surfaces.h"

#include "runtime/raster/PixelMath.h"

namespace runtime {

Pixels pixelsOf(SDL_Surface& surface) {
    const SdlOwned<SDL_Surface> converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return {};
    Pixels pixels(converted->w, converted->h);
    for (int y = 0; y < pixels.height; ++y) {
        const auto* row = static_cast<const pixel::Value*>(converted->pixels) + y * (converted->pitch / 4);
        std::transform(row, row + pixels.width, pixels.row(y), pixel::premultiplied);
    }
    return pixels;
}

}  // namespace runtime
