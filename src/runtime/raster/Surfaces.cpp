/*
 * Converts between SDL surfaces and premultiplied pixels, letting SDL write straight into the
 * memory of a Pixels.
 */
#include "runtime/raster/Surfaces.h"

#include "runtime/raster/PixelMath.h"

namespace runtime {

Pixels pixelsOf(SDL_Surface& surface) {
    Pixels pixels(surface.w, surface.h);
    const SdlOwned<SDL_Surface> target = surfaceOver(pixels);
    // Copies alpha as it is instead of blending onto the target. The mode stays set on the
    // caller's surface.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (!target || SDL_BlitSurface(&surface, nullptr, target.get(), nullptr) != 0) return {};
    for (pixel::Value& value : pixels.data) value = pixel::premultiplied(value);
    return pixels;
}

// The surface does not own the memory, so the pixels must outlive it and must not be reallocated
// meanwhile.
SdlOwned<SDL_Surface> surfaceOver(Pixels& pixels) {
    return SdlOwned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height, 32,
                                                                    pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace runtime
