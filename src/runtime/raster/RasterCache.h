#pragma once

#include <memory>

#include "runtime/core/RunScope.h"
#include "runtime/raster/PictureCache.h"

namespace runtime {

/// The pixels of pictures at the sizes they were lately needed at, so that a snapshot or a filter does not decode and
/// scale again what is on the screen.
class RasterCache {
public:
    static constexpr std::size_t kLeastBudgetBytes = 8 << 20;

    static RasterCache& instance() { return runLong<RasterCache>(); }

    std::shared_ptr<const Pixels> pixels(const PictureRef& picture, int columns, int rows);
    /// The same for pixels that are wanted once, as those of a texture are: what is kept is used, and what is made is
    /// not kept.
    std::shared_ptr<const Pixels> pixelsOnce(const PictureRef& picture, int columns, int rows);
    std::size_t bytes() const { return rasters_.bytes(); }
    void setBudget(std::size_t bytes) { rasters_.setBudget(std::max(bytes, kLeastBudgetBytes)); }

private:
    PictureCache<std::shared_ptr<const Pixels>> rasters_{kLeastBudgetBytes};
};

}  // namespace runtime
