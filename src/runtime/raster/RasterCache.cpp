/*
 * Looks a picture up by its size and rasterises it on a miss, which pixels() then stores and
 * pixelsOnce() does not.
 */
#include "runtime/raster/RasterCache.h"

namespace runtime {

std::shared_ptr<const Pixels> RasterCache::pixels(const PictureRef& picture, int columns, int rows) {
    if (const auto* cached = rasters_.find(picture, columns, rows)) return *cached;
    auto made = std::make_shared<const Pixels>(picture->rasterize(columns, rows));
    rasters_.add(picture, columns, rows, made, made->data.size() * sizeof(std::uint32_t));
    rasters_.trim();
    // The caller shares ownership, so the pixels outlive their entry in the cache.
    return made;
}

std::shared_ptr<const Pixels> RasterCache::pixelsOnce(const PictureRef& picture, int columns, int rows) {
    if (const auto* cached = rasters_.find(picture, columns, rows)) return *cached;
    return std::make_shared<const Pixels>(picture->rasterize(columns, rows));
}

}  // namespace runtime
