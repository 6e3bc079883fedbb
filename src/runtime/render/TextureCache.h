#pragma once

#include <set>
#include <tuple>

#include "runtime/raster/PictureCache.h"
#include "runtime/raster/PixelBox.h"
#include "runtime/raster/Surfaces.h"

namespace runtime {

/// A picture at one size, ready to be copied by the renderer.
struct Texture {
    /// Null when there is nothing to see.
    SdlOwned<SDL_Texture> handle;
    /// The size of the whole raster.
    int columns = 0;
    int rows = 0;
    /// The part of it that the handle holds; all around is transparent.
    PixelBox ink;
    /// A large part of the ink in which every pixel is opaque; may be empty.
    PixelBox solid;
};

/// The textures of one renderer, at the sizes that pictures have on the screen.
///
/// Rasterising anew for each step of a zoom would be slow, so a size is only made once it has been asked for in two
/// frames running; until then a size that is there already stands in, to be stretched.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Pictures grow with the screen, so the budgets of the textures and of the rasters are counted in screenfuls.
    void fitBudgetsTo(const PixelBox& screen);
    /// Good until the end of the frame.
    const Texture& texture(const PictureRef& picture, int columns, int rows);
    void endFrame();
    /// After the device has lost them.
    void clear() { textures_.clear(); }
    std::size_t bytes() const { return textures_.bytes(); }

private:
    using Wishes = std::set<std::tuple<const Picture*, int, int>>;

    Texture upload(const Pixels& pixels) const;

    SDL_Renderer& renderer_;
    PictureCache<Texture> textures_{0};
    Wishes wishes_;
    Wishes lastWishes_;
};

}  // namespace runtime
