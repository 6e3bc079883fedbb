#include "baking/Emoji.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>

namespace assets {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
/// The font's pictures come in this one size.
constexpr int kFontSize = 109;
constexpr int kGlyphWidth = 136;
/// Asks for the colour form, which is the only one that the font has.
constexpr std::string_view kVariationSelector = "\uFE0F";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface render(const std::string& emoji) {
    static std::mutex fontInUse;
    const std::lock_guard lock(fontInUse);
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    TTF_Font* const font = TTF_OpenFont(kFontFile, kFontSize);
    Surface surface(font ? TTF_RenderUTF8_Blended(font, emoji.c_str(), {0, 0, 0, SDL_ALPHA_OPAQUE}) : nullptr,
                    SDL_FreeSurface);
    TTF_CloseFont(font);
    TTF_Quit();
    if (!font) throw std::runtime_error(std::string("cannot open ") + kFontFile);
    return surface;
}

/// The font gives colours already multiplied by their alpha, and PNG wants them plain. False when all is transparent.
bool divideByAlpha(SDL_Surface& surface) {
    bool drawn = false;
    for (int y = 0; y < surface.h; ++y) {
        auto* const row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (Uint32& pixel : std::span(row, static_cast<std::size_t>(surface.w))) {
            const Uint32 alpha = pixel >> 24;
            if (alpha == 0) continue;
            const auto plain = [&](int shift) {
                return std::min((pixel >> shift & 0xFF) * 0xFF / alpha, 0xFFU) << shift;
            };
            pixel = alpha << 24 | plain(16) | plain(8) | plain(0);
            drawn = true;
        }
    }
    return drawn;
}

}  // namespace

void drawEmoji(std::string emoji, const std::filesystem::path& png) {
    for (std::size_t at = 0; (at = emoji.find(kVariationSelector)) != std::string::npos;) {
        emoji.erase(at, kVariationSelector.size());
    }
    const Surface surface = render(emoji);
    if (!surface || surface->w >= 2 * kGlyphWidth || !divideByAlpha(*surface)) {
        throw std::runtime_error("'" + emoji + "' is not one emoji of the font");
    }
    if (IMG_SavePNG(surface.get(), png.c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

}  // namespace assets
