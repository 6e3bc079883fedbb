/*
 * Offers pictures from encoded files, ready pixels or a part of another picture, all behind
 * rasterize() and density(). Encoded files are decoded on request, pixels are resampled, and a
 * region draws on its whole picture through the RasterCache. The static functions at the end
 * create them.
 */
#include "runtime/display/Picture.h"

#include <cmath>
#include <utility>

#include "runtime/core/Console.h"
#include "runtime/core/Numbers.h"
#include "runtime/movie/Png.h"
#include "runtime/raster/ImageFile.h"
#include "runtime/raster/RasterCache.h"
#include "runtime/raster/Resample.h"

namespace runtime {
namespace {

/// An image file, decoded whenever its pixels are asked for.
class EncodedPicture : public Picture {
public:
    // `file` is just a view, so `owner` must keep its bytes alive as long as this picture.
    EncodedPicture(std::string name, std::shared_ptr<const void> owner, ByteView file, const Rect& bounds)
        : Picture(bounds), name_(std::move(name)), owner_(std::move(owner)), file_(file) {}

    Pixels rasterize(int columns, int rows) const override {
        auto decoded = damaged_ ? std::nullopt : decodeImageAt(file_, columns, rows);
        if (!decoded) {
            // The flag is set on the first failure, so the error is reported once and decoding
            // isn't tried again. Callers still get pixels of the size they asked for.
            if (!std::exchange(damaged_, true)) Console::error("damaged image: " + name_);
            return Pixels(columns, rows);
        }
        return std::move(*decoded);
    }

    double density() const override {
        const auto size = readPngFacts(file_);
        // Pixels per unit, or 0 if the file yields no PNG facts; RegionPicture treats 0 as
        // unknown.
        return size ? size->width / width() : 0;
    }

private:
    std::string name_;
    std::shared_ptr<const void> owner_;
    ByteView file_;
    mutable bool damaged_ = false;
};

/// Pixels that are at hand.
class PixelPicture : public Picture {
public:
    PixelPicture(Pixels pixels, double density)
        : Picture({0, 0, pixels.width / density, pixels.height / density}),
          pixels_(std::move(pixels)),
          density_(density) {}

    Pixels rasterize(int columns, int rows) const override { return resampled(pixels_, pixels_.area(), columns, rows); }
    double density() const override { return density_; }

private:
    Pixels pixels_;
    double density_;
};

/// A rectangle cut from another picture.
class RegionPicture : public Picture {
public:
    RegionPicture(PictureRef whole, const Rect& area)
        : Picture({0, 0, area.width, area.height}), whole_(std::move(whole)), area_(area) {}

    Pixels rasterize(int columns, int rows) const override {
        // With a known density the whole is fetched at its native size, whatever size is
        // requested, so regions of one picture ask the cache for the same pixels. Otherwise the
        // requested scale is used.
        const double scale = density() > 0 ? density() : columns / width();
        const auto source = RasterCache::instance().pixels(whole_, toInt(std::round(whole_->width() * scale)),
                                                           toInt(std::round(whole_->height() * scale)));
        // Fitting to the actual source size makes up for the rounding above when the area is
        // turned into pixels.
        return resampled(*source, Matrix::fitting(whole_->bounds(), source->area()).apply(area_), columns, rows);
    }

    double density() const override { return whole_->density(); }

private:
    PictureRef whole_;
    Rect area_;
};

}  // namespace

PictureRef Picture::encoded(std::string name, std::shared_ptr<const void> owner, ByteView file, Rect bounds) {
    return std::make_shared<EncodedPicture>(std::move(name), std::move(owner), file, bounds);
}

PictureRef Picture::fromFile(std::string name, Bytes file, double density) {
    // A PNG stays encoded and needs just its size here. Other formats are decoded at once, and a
    // failure gives null.
    if (const auto size = readPngFacts(file)) {
        const auto owner = std::make_shared<const Bytes>(std::move(file));
        // The view points into the bytes that the shared `owner` holds, not into the parameter,
        // which has been moved from.
        return encoded(std::move(name), owner, *owner, {0, 0, size->width / density, size->height / density});
    }
    auto decoded = decodeImage(file);
    return decoded ? fromPixels(std::move(*decoded), density) : nullptr;
}

PictureRef Picture::fromPixels(Pixels pixels, double density) {
    return std::make_shared<PixelPicture>(std::move(pixels), density);
}

PictureRef Picture::region(PictureRef whole, Rect area) {
    // A null whole gives a null region.
    return whole ? std::make_shared<RegionPicture>(std::move(whole), area) : nullptr;
}

}  // namespace runtime
