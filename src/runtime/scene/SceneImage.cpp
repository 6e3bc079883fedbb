/*
 * Draws one texture, either directly or through a wrapper that enlarges it without blending. The
 * wrapper is made anew when the texture or the smoothing changes, so drawing just picks one of the
 * two.
 */
#include "runtime/scene/SceneImage.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Numbers.h"

namespace runtime {
namespace {

/// Another picture, brought to each size by taking the nearest of its own pixels.
class UnsmoothedPicture : public Picture {
public:
    explicit UnsmoothedPicture(PictureRef source) : Picture(source->bounds()), source_(std::move(source)) {}

    Pixels rasterize(int columns, int rows) const override {
        const double density = source_->density() > 0 ? source_->density() : 1;
        const auto count = [density](double length) { return std::max(1, toInt(std::round(length * density))); };
        // The source is rasterised at its own density, at least one pixel each way, so that there
        // is a pixel to read.
        const Pixels own = source_->rasterize(count(width()), count(height()));
        Pixels pixels(columns, rows);
        for (int y = 0; y < rows; ++y) {
            // Whole-number division picks the source pixel: from 4 columns to 8, x = 5 reads
            // column 2.
            for (int x = 0; x < columns; ++x) pixels.row(y)[x] = own.at(x * own.width / columns, y * own.height / rows);
        }
        return pixels;
    }

private:
    PictureRef source_;
};

}  // namespace

void SceneImage::setTexture(PictureRef texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    // Rebuilds the unsmoothed wrapper, which would otherwise still hold the former texture.
    setSmoothing(smoothing_);
}

void SceneImage::setSmoothing(bool smoothing) {
    smoothing_ = smoothing;
    unsmoothed_ = smoothing || !texture_ ? nullptr : std::make_shared<UnsmoothedPicture>(texture_);
}

void SceneImage::drawContent(Canvas& canvas, const Paint& paint) const {
    canvas.draw(smoothing_ ? texture_ : unsmoothed_, paint);
}

}  // namespace runtime
