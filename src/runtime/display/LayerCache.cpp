/*
 * Rebuilds a filtered or masked picture just when its canvases or filters differ from those of the
 * last call. The two methods share no state. Both return references to members, whose contents a
 * later call may replace.
 */
#include "runtime/display/LayerCache.h"

#include "runtime/raster/PixelFilters.h"

namespace runtime {
namespace {

/// A drawing, kept only where another is opaque.
class MaskedPicture : public Picture {
public:
    MaskedPicture(const Canvas& content, const Canvas& mask)
        : Picture(content.extent().intersection(mask.extent()).roundedOut()),
          content_(content.toPicture(bounds())),
          mask_(mask.toPicture(bounds())) {}

    Pixels rasterize(int columns, int rows) const override {
        Pixels pixels = content_->rasterize(columns, rows);
        applyMask(pixels, mask_->rasterize(columns, rows));
        return pixels;
    }

private:
    PictureRef content_;
    PictureRef mask_;
};

}  // namespace

const PictureRef& LayerCache::filteredPicture(Canvas content, const Filters& filters) {
    // Compared before `content` is moved away; the null check covers the first call.
    const bool redrawn = !unfilteredPicture_ || content != unfiltered_;
    if (redrawn) {
        unfiltered_ = std::move(content);
        unfilteredPicture_ = unfiltered_.toPicture(unfiltered_.extent().roundedOut());
    }
    // If the filters alone have changed, the unfiltered picture is reused.
    if (redrawn || filters != filters_) {
        filters_ = filters;
        filtered_ = filtered(unfilteredPicture_, filters_);
    }
    return filtered_;
}

const PictureRef& LayerCache::maskedPicture(Canvas content, Canvas mask) {
    if (!masked_ || content != unmasked_ || mask != mask_) {
        unmasked_ = std::move(content);
        mask_ = std::move(mask);
        masked_ = std::make_shared<MaskedPicture>(unmasked_, mask_);
    }
    return masked_;
}

}  // namespace runtime
