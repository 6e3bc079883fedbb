#include "runtime/raster/ImageFile.h"

#include <SDL_image.h>

#include "runtime/raster/PixelMath.h"
#include "runtime/raster/Surfaces.h"

namespace runtime {

std::optional<ImageSize> pngSize(ByteView file) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    constexpr std::uint32_t kLargestSide = 8192;
    if (file.size() < kHeightAt + 4 || !asText(file).starts_with(kSignature)) return std::nullopt;
    const auto number = [file](std::size_t at) {
        return pixel::packed(file[at], file[at + 1], file[at + 2], file[at + 3]);
    };
    const std::uint32_t width = number(kWidthAt);
    const std::uint32_t height = number(kHeightAt);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Pixels> decodeImage(ByteView file) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return std::nullopt;
    SdlOwned<SDL_Surface> surface;
    if (pngSize(file)) {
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
