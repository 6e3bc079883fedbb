#include "runtime/raster/ImageFile.h"

#include <SDL_image.h>
#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <optional>

#include "runtime/movie/Png.h"
#include "runtime/raster/PixelMath.h"
#include "runtime/raster/Resample.h"
#include "runtime/raster/Surfaces.h"

namespace runtime {
namespace {

// The rows are read as bytes B, G, R, A, which are the 0xAARRGGBB values of Pixels on this order.
static_assert(std::endian::native == std::endian::little);

struct PngSource {
    ByteView file;
    std::size_t read = 0;
};

void readFromSource(png_structp png, png_bytep into, png_size_t length) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source.file.size() - source.read) png_error(png, "the file ends early");
    std::memcpy(into, source.file.data() + source.read, length);
    source.read += length;
}

/// Whether the rows are 8-bit red, green and blue with no colour made transparent, which need no premultiplying.
bool isOpaqueRgb(png_structp png, png_infop info) {
    return png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB && png_get_bit_depth(png, info) == 8 &&
           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && png_get_valid(png, info, PNG_INFO_tRNS) == 0;
}

/// Spreads a row of bytes R, G, B over the opaque pixels whose room it was read into, from the end, where the pixels
/// take more room than the bytes they are made of.
void spreadRgb(pixel::Value* row, int width) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(row);
    for (int x = width - 1; x >= 0; --x) {
        const std::uint8_t* rgb = bytes + 3 * static_cast<std::ptrdiff_t>(x);
        row[x] = pixel::kOpaque | pixel::Value{rgb[0]} << 16 | pixel::Value{rgb[1]} << 8 | rgb[2];
    }
}

/// Where the rows of a picture go: all of them into its pixels.
class WholePicture {
public:
    void start(int width, int height) { pixels_ = Pixels(width, height); }
    pixel::Value* row(int y) { return pixels_.row(y); }
    void rowRead(int /*y*/, bool /*premultiply*/) {}
    Pixels finish(bool premultiply) {
        if (premultiply) {
            for (pixel::Value& value : pixels_.data) value = pixel::premultiplied(value);
        }
        return std::move(pixels_);
    }

private:
    Pixels pixels_;
};

/// Where the rows of a picture go: each in turn into a resampler, which holds only a few.
class ResampledPicture {
public:
    ResampledPicture(int columns, int rows) : columns_(columns), rows_(rows) {}

    void start(int width, int height) {
        width_ = width;
        resampler_.emplace(width, height, columns_, rows_);
    }
    pixel::Value* row(int /*y*/) { return resampler_->nextRow(); }
    void rowRead(int /*y*/, bool premultiply) {
        if (premultiply) {
            pixel::Value* row = resampler_->nextRow();
            for (int x = 0; x < width_; ++x) row[x] = pixel::premultiplied(row[x]);
        }
        resampler_->add();
    }
    Pixels finish(bool /*premultiply*/) { return resampler_->take(); }

private:
    int columns_;
    int rows_;
    int width_ = 0;
    std::optional<RowResampler> resampler_;
};

bool isInterlaced(ByteView file) {
    // The last byte of the header chunk, which comes first.
    constexpr std::size_t kInterlaceAt = 28;
    return file.size() > kInterlaceAt && file[kInterlaceAt] != 0;
}

// libpng reports an error by a long jump, so nothing here between setjmp and the end has a destructor. The rows of an
// interlaced picture come in several passes, and only a WholePicture takes them.
template <class Target>
bool readPngRows(png_structp png, png_infop info, PngSource& source, Target& target, bool& opaque) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readFromSource);
    // Damage to the image data fails the checksum of its chunk, so that of the compressed stream need not be worked out
    // besides.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    opaque = isOpaqueRgb(png, info);
    if (opaque) {
        // The most common kind of picture is read without libpng's transforms, which go a byte at a time.
        png_read_update_info(png, info);
        const auto width = static_cast<int>(png_get_image_width(png, info));
        const auto height = static_cast<int>(png_get_image_height(png, info));
        if (png_get_rowbytes(png, info) != 3 * static_cast<png_size_t>(width)) return false;
        target.start(width, height);
        for (int y = 0; y < height; ++y) {
            png_read_row(png, reinterpret_cast<png_bytep>(target.row(y)), nullptr);
            spreadRgb(target.row(y), width);
            target.rowRead(y, false);
        }
        return true;
    }
    // Palettes, small greys and a transparent colour become full colour with alpha, 8 bits deep, as SDL_image has
    // them: without a gamma correction.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != sizeof(pixel::Value) * width) return false;
    target.start(width, height);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            png_read_row(png, reinterpret_cast<png_bytep>(target.row(y)), nullptr);
            if (passes == 1) target.rowRead(y, true);
        }
    }
    return true;
}

/// Decodes straight into the target, so that a large picture is not held twice on the way.
template <class Target>
Pixels decodePng(ByteView file, Target target) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngSource source{file};
    bool opaque = false;
    const bool read = info && readPngRows(png, info, source, target, opaque);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) return {};
    return target.finish(!opaque);
}

Pixels decodeJpg(ByteView file) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return {};
    const SdlOwned<SDL_Surface> surface(IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr);
    SDL_RWclose(stream);
    return surface ? pixelsOf(*surface) : Pixels();
}

}  // namespace

std::optional<Pixels> decodeImage(ByteView file) {
    Pixels pixels = readPngFacts(file) ? decodePng(file, WholePicture()) : decodeJpg(file);
    if (pixels.empty()) return std::nullopt;
    return pixels;
}

std::optional<Pixels> decodeImageAt(ByteView file, int columns, int rows) {
    const auto facts = readPngFacts(file);
    if (!facts || isInterlaced(file) || columns <= 0 || rows <= 0 ||
        (facts->width == columns && facts->height == rows)) {
        auto decoded = decodeImage(file);
        if (!decoded || (decoded->width == columns && decoded->height == rows)) return decoded;
        return resampled(*decoded, decoded->area(), columns, rows);
    }
    Pixels pixels = decodePng(file, ResampledPicture(columns, rows));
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
