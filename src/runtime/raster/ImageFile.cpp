#include "runtime/raster/ImageFile.h"

#include <SDL_image.h>

#include "runtime/movie/Png.h"
#include "runtime/raster/PixelMath.h"
#include "runtime/raster/Surfaces.h"

namespace runtime {

std::optional<Pixels> decodeImage(ByteView file) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return std::nullopt;
    SdlOwned<SDL_Surface> surface;
    if (readPngFacts(file)) {
        surface.reset(IMG_LoadPNG_RW(stream));
    } else if (IMG_isJPG(stream)) {
        surface.reset(IMG_LoadJPG_RW(stream));
    }
    SDL_RWclose(stream);
    Pixels pixels = surface ? pixelsOf(*surface) : Pixels();
    if (pixels.empty()) return std::nullopt;
    return pixels;
}

bool writePng(const Pixels& pixels, const std::string& path) {
    Pixels plain = pixels;
    for (pixel::Value& value : plain.data) value = pixel::straight(value);
    const SdlOwned<SDL_Surface> surface = surfaceOver(plain);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace runtime
