/*
 * Keeps SDL textures of pictures by size, cropped to the pixels that are not clear. On a miss
 * texture() may return a wider texture of the same picture and note the wish; a size wished for in
 * the frame before is made at once from the pixels of RasterCache. endFrame() must follow the
 * draws of a frame, as it moves the wishes on and trims the cache.
 */
#include "runtime/render/TextureCache.h"

#include <utility>

#include "runtime/raster/PixelMath.h"
#include "runtime/raster/RasterCache.h"

namespace runtime {
namespace {

/// A stand-in must have this share of the wanted width, or it would look blurred.
constexpr double kLeastStandIn = 0.7;
constexpr std::size_t kScreensOfTextures = 8;
constexpr std::size_t kScreensOfRasters = 3;

PixelBox inkOf(const Pixels& pixels) {
    PixelBox ink;
    for (int y = 0; y < pixels.height; ++y) {
        const pixel::Value* row = pixels.row(y);
        // A clear row ends with left equal to right, as an empty line.
        PixelBox line{0, y, pixels.width, y + 1};
        while (line.left < line.right && row[line.left] == 0) ++line.left;
        while (line.left < line.right && row[line.right - 1] == 0) --line.right;
        ink = ink.united(line);
    }
    return ink;
}

/// Grows an opaque box from the middle row upwards and downwards, for as long as that does not narrow it much. This
/// finds all of a backdrop, and a card without its corners and shadow.
PixelBox solidOf(const Pixels& pixels, const PixelBox& ink) {
    // Runs are measured outwards from this column, so a picture that is not opaque at its centre
    // has no solid part.
    const int middle = (ink.left + ink.right) / 2;
    const auto runOf = [&](int y) {
        const pixel::Value* row = pixels.row(y);
        PixelBox run{middle, y, middle, y + 1};
        while (run.right < ink.right && pixel::alpha(row[run.right]) == 255) ++run.right;
        while (!run.empty() && run.left > ink.left && pixel::alpha(row[run.left - 1]) == 255) --run.left;
        return run;
    };
    PixelBox solid = runOf((ink.top + ink.bottom) / 2);
    if (solid.empty()) return {};
    // Fixed by the middle row, so the loss is limited for the whole box and not row by row: from
    // 320 pixels it may shrink to 310. Below 32 pixels it may not shrink at all.
    const int narrowest = std::max(1, solid.width() - solid.width() / 32);
    const auto growTo = [&](int y) {
        const PixelBox run = runOf(y);
        const PixelBox grown{std::max(solid.left, run.left), std::min(solid.top, y), std::min(solid.right, run.right),
                             std::max(solid.bottom, y + 1)};
        if (grown.width() >= narrowest) solid = grown;
        // False once the row was too narrow to be taken in, which ends the growth on that side.
        return solid == grown;
    };
    while (solid.top > ink.top && growTo(solid.top - 1)) continue;
    while (solid.bottom < ink.bottom && growTo(solid.bottom)) continue;
    return solid;
}

}  // namespace

void TextureCache::fitBudgetsTo(const PixelBox& screen) {
    // With sizeof first, the product is worked out as std::size_t and not as int. A screen of 1000
    // by 500 takes 2,000,000 bytes, so textures get 16,000,000; the 6,000,000 for rasters are
    // raised to RasterCache's minimum.
    const std::size_t screenBytes = sizeof(pixel::Value) * screen.width() * screen.height();
    textures_.setBudget(kScreensOfTextures * screenBytes);
    RasterCache::instance().setBudget(kScreensOfRasters * screenBytes);
}

const Texture& TextureCache::texture(const PictureRef& picture, int columns, int rows) {
    if (const Texture* exact = textures_.find(picture, columns, rows)) return *exact;
    if (!lastWishes_.contains({picture.get(), columns, rows})) {
        const Texture* standIn = textures_.findWidest(picture);
        if (standIn && standIn->columns >= columns * kLeastStandIn && standIn->rows >= rows * kLeastStandIn) {
            wishes_.emplace(picture.get(), columns, rows);
            return *standIn;
        }
    }
    // A texture keeps what it shows, so its pixels need not stay too.
    Texture made = upload(*RasterCache::instance().pixelsOnce(picture, columns, rows));
    const std::size_t bytes = sizeof(pixel::Value) * made.ink.width() * made.ink.height();
    return textures_.add(picture, columns, rows, std::move(made), bytes);
}

void TextureCache::endFrame() {
    lastWishes_ = std::exchange(wishes_, {});
    // Not done in texture(), since the frame's jobs point to textures until they are drawn.
    textures_.trim();
}

Texture TextureCache::upload(const Pixels& pixels) const {
    Texture texture{nullptr, pixels.width, pixels.height, inkOf(pixels)};
    const PixelBox& ink = texture.ink;
    // The entry without a handle is still cached, so a clear picture is not rasterised again while
    // it stays there.
    if (ink.empty()) return texture;
    texture.solid = solidOf(pixels, ink);

    // Not every renderer can blend premultiplied colours.
    Pixels plain(ink.width(), ink.height());
    // SDL's own blend modes multiply by alpha themselves, so the colours are divided by it first.
    for (int y = 0; y < plain.height; ++y) {
        const pixel::Value* row = pixels.row(ink.top + y);
        std::transform(row + ink.left, row + ink.right, plain.row(y), pixel::straight);
    }
    texture.handle.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, plain.width, plain.height));
    // Leaves ink and solid empty but keeps the size; plan() passes over a texture without a
    // handle.
    if (!texture.handle) return {nullptr, pixels.width, pixels.height};
    SDL_UpdateTexture(texture.handle.get(), nullptr, plain.data.data(), plain.width * sizeof(pixel::Value));
    return texture;
}

}  // namespace runtime
