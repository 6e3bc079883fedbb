/*
 * Writes small PNG files in memory with libpng and checks what the decoder makes of them. Every
 * kind in pngKinds() states both its stored rows and the premultiplied pixels expected, and most
 * are also compared with SDL_image's result. Decoding straight to another size is held against
 * decoding the whole and resampling it. The last tests damage such files at chosen offsets, or
 * swap their image data for another chunk, and expect no picture at all.
 */
#include "runtime/raster/ImageFile.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/raster/Resample.h"
#include "runtime/raster/Surfaces.h"

namespace runtime {
namespace {

/// A small PNG file of one kind: its rows as stored, and the premultiplied pixels that it shows.
struct PngKind {
    // The pixels in shown run row by row from the top, without the padding that stored rows may
    // have. An empty palette, palette alpha or key means that the file gets no such chunk.
    PngKind(std::string name, int width, int height, int colourType, int bitDepth, std::vector<Bytes> rows,
            std::vector<std::uint32_t> shown, std::vector<png_color> palette = {},
            std::vector<png_byte> paletteAlpha = {}, std::optional<png_color_16> transparent = {})
        : name(std::move(name)),
          width(width),
          height(height),
          colourType(colourType),
          bitDepth(bitDepth),
          rows(std::move(rows)),
          shown(std::move(shown)),
          palette(std::move(palette)),
          paletteAlpha(std::move(paletteAlpha)),
          transparent(transparent) {}

    std::string name;
    int width;
    int height;
    int colourType;
    int bitDepth;
    std::vector<Bytes> rows;
    std::vector<std::uint32_t> shown;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
    std::optional<png_color_16> transparent;
    // Set after construction; rows are given in plain order either way, since libpng does the
    // interlacing as it writes.
    bool interlaced = false;
    /// SDL_image, which decoded the game's PNGs before, got this kind right.
    bool asSdlImage = true;
};

/// A chunk written in place of the image data, with a sound checksum.
struct RawChunk {
    // Four letters, because libpng reads exactly four bytes of it.
    const char* type;
    Bytes data;
};

// The write callback for libpng, which may call it many times for one file; the pointer is the one
// given to png_set_write_fn().
void appendTo(png_structp png, png_bytep data, png_size_t length) {
    auto& file = *static_cast<Bytes*>(png_get_io_ptr(png));
    file.insert(file.end(), data, data + length);
}

// Returns the whole file, or no bytes after a failure of libpng, which also fails the test. With a
// chunk given in place of the image data, the header, palette and transparency are still written
// as usual.
Bytes encoded(const PngKind& kind, const RawChunk* instead = nullptr) {
    Bytes file;
    std::vector<png_bytep> rows;
    // libpng asks for mutable row pointers but does not write through them here.
    for (const Bytes& row : kind.rows) rows.push_back(const_cast<png_bytep>(row.data()));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point. The vectors are built before it, so a
    // jump does not skip their construction or destruction.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng cannot write " << kind.name;
        return {};
    }
    // No flush function is needed, as the bytes go straight into memory.
    png_set_write_fn(png, &file, appendTo, nullptr);
    png_set_IHDR(png, info, kind.width, kind.height, kind.bitDepth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!kind.palette.empty()) {
        png_set_PLTE(png, info, kind.palette.data(), static_cast<int>(kind.palette.size()));
    }
    // One chunk serves two purposes: alpha values for palette entries, or the single colour that
    // counts as transparent in a grey or RGB file.
    if (!kind.paletteAlpha.empty() || kind.transparent) {
        png_set_tRNS(png, info, kind.paletteAlpha.data(), static_cast<int>(kind.paletteAlpha.size()),
                     kind.transparent ? &*kind.transparent : nullptr);
    }
    png_write_info(png, info);
    if (instead) {
        // libpng adds the length and the checksum, so a decoder has to reject the chunk for its
        // type or contents.
        png_write_chunk(png, reinterpret_cast<png_const_bytep>(instead->type), instead->data.data(),
                        instead->data.size());
        // Written by hand because png_write_end() raises an error when no image data has gone
        // through libpng.
        png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    } else {
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    return file;
}

/// What the game showed of the file before it decoded PNGs itself.
std::optional<Pixels> decodedBySdlImage(ByteView file) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // The 1 hands the stream over to SDL_image, which closes it whether or not the decoding
    // succeeds.
    const SdlOwned<SDL_Surface> surface(IMG_Load_RW(stream, 1));
    if (!surface) return std::nullopt;
    return pixelsOf(*surface);
}

png_color_16 greyKey(png_uint_16 grey) {
    png_color_16 key{};
    // Given at the file's own bit depth: a key of 5 in a four-bit file means the stored value 5,
    // not the widened 0x55.
    key.gray = grey;
    return key;
}

constexpr std::uint32_t kClear = 0x00000000;
// Straight (0xFF, 0x80, 0x00) at half alpha, (0xFF, 0x55, 0x0A) at a fifth, and opaque (0x12, 0x34, 0x56).
constexpr std::uint32_t kHalfOrange = 0x80804000;
// Alpha 0x33 is 51 of 255, a fifth: 255 / 5 = 0x33, 85 / 5 = 0x11 and 10 / 5 = 0x02.
constexpr std::uint32_t kFifthRed = 0x33331102;
constexpr std::uint32_t kOpaqueBlue = 0xFF123456;

/// An interlaced picture large enough for all seven passes, every pixel different.
PngKind interlaced() {
    PngKind kind("interlaced RGBA", 6, 5, PNG_COLOR_TYPE_RGBA, 8, {}, {});
    // From here on every pixel is opaque, so its premultiplied colour equals the stored one; a
    // single pixel is changed at the end.
    kind.interlaced = true;
    for (int y = 0; y < kind.height; ++y) {
        Bytes& row = kind.rows.emplace_back();
        for (int x = 0; x < kind.width; ++x) {
            const auto red = static_cast<std::uint8_t>(x * 40);
            const auto green = static_cast<std::uint8_t>(y * 50);
            row.insert(row.end(), {red, green, 0x20, 0xFF});
            kind.shown.push_back(0xFF000000 | red << 16 | green << 8 | 0x20);
        }
    }
    kind.rows[2][3] = 0x80;  // (0, 2) at half alpha: straight (0x00, 0x64, 0x20)
    // 100 * 128 / 255 rounds to 50 = 0x32, and 32 * 128 / 255 to 16 = 0x10. The index is that of
    // the first pixel in the third row.
    kind.shown[2 * kind.width] = 0x80003210;
    return kind;
}

std::vector<PngKind> pngKinds() {
    const std::vector<png_color> palette = {
        {0xFF, 0x80, 0x00}, {0xFF, 0x55, 0x0A}, {0xAB, 0xCD, 0xEF}, {0x12, 0x34, 0x56}};
    std::vector<PngKind> kinds;
    // Two bits an index: 0 1 2 and 3 2 1, from the high bits down.
    kinds.push_back(PngKind("palette", 3, 2, PNG_COLOR_TYPE_PALETTE, 2, {{0x18}, {0xE4}},
                            {0xFFFF8000, 0xFFFF550A, 0xFFABCDEF, kOpaqueBlue, 0xFFABCDEF, 0xFFFF550A}, palette));
    // The last entry has no alpha of its own, so it is opaque.
    kinds.push_back(PngKind("palette with alpha", 2, 2, PNG_COLOR_TYPE_PALETTE, 8, {{0, 1}, {2, 3}},
                            {kHalfOrange, kFifthRed, kClear, kOpaqueBlue}, palette, {0x80, 0x33, 0x00}));
    // One stored grey spreads to three equal channels, with full alpha.
    kinds.push_back(
        PngKind("grey", 3, 1, PNG_COLOR_TYPE_GRAY, 8, {{0x00, 0x7F, 0xFF}}, {0xFF000000, 0xFF7F7F7F, 0xFFFFFFFF}));
    // Grey 0xFF at alpha 0x80 gives 0x80 in all four channels, and 0x66 at a fifth gives 102 / 5 =
    // 20 = 0x14. Alpha 0 clears the pixel whatever its grey.
    kinds.push_back(PngKind("grey with alpha", 2, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8,
                            {{0xFF, 0x80, 0x66, 0x33}, {0x12, 0x00, 0x40, 0xFF}},
                            {0x80808080, 0x33141414, kClear, 0xFF404040}));
    // Four bits a grey, which widens by 17: F 3 5, where 5 is the transparent grey.
    kinds.push_back(PngKind("grey with a transparent grey", 3, 1, PNG_COLOR_TYPE_GRAY, 4, {{0xF3, 0x50}},
                            {0xFFFFFFFF, 0xFF333333, kClear}, {}, {}, greyKey(5)));
    // SDL_image showed such a grey opaque, in colours that it read from the grey and alpha as if they were 16-bit RGB.
    kinds.back().asSdlImage = false;
    // Sixteen bits a channel keep their high bytes.
    kinds.push_back(PngKind("16-bit RGB", 2, 1, PNG_COLOR_TYPE_RGB, 16,
                            {{0x12, 0xFF, 0x34, 0x00, 0x56, 0x80, 0x00, 0xFF, 0xFF, 0x00, 0x7F, 0xFF}},
                            {kOpaqueBlue, 0xFF00FF7F}));
    kinds.push_back(
        PngKind("RGB", 2, 1, PNG_COLOR_TYPE_RGB, 8, {{0x12, 0x34, 0x56, 0xFE, 0xDC, 0xBA}}, {kOpaqueBlue, 0xFFFEDCBA}));
    // A row of more pixels than two, where three bytes widen into four in the room they were read into.
    kinds.push_back(
        PngKind("wide RGB", 5, 2, PNG_COLOR_TYPE_RGB, 8,
                {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                 {0xF0, 0xE0, 0xD0, 0xC0, 0xB0, 0xA0, 0x90, 0x80, 0x70, 0x60, 0x50, 0x40, 0x30, 0x20, 0x10}},
                {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C, 0xFF0D0E0F, 0xFFF0E0D0, 0xFFC0B0A0, 0xFF908070,
                 0xFF605040, 0xFF302010}));
    // The key equals the first pixel in all three channels, so that one turns clear and the second
    // stays opaque.
    png_color_16 blueKey{};
    blueKey.red = 0x12;
    blueKey.green = 0x34;
    blueKey.blue = 0x56;
    kinds.push_back(PngKind("RGB with a transparent colour", 2, 1, PNG_COLOR_TYPE_RGB, 8,
                            {{0x12, 0x34, 0x56, 0xFE, 0xDC, 0xBA}}, {kClear, 0xFFFEDCBA}, {}, {}, blueKey));
    kinds.push_back(
        PngKind("RGBA", 2, 2, PNG_COLOR_TYPE_RGBA, 8,
                {{0xFF, 0x80, 0x00, 0x80, 0xFF, 0x55, 0x0A, 0x33}, {0xAB, 0xCD, 0xEF, 0x00, 0x12, 0x34, 0x56, 0xFF}},
                {kHalfOrange, kFifthRed, kClear, kOpaqueBlue}));
    kinds.push_back(interlaced());
    return kinds;
}

TEST(ImageFile, EachKindOfPngDecodesToItsPremultipliedPixelsAsSdlImageHadThem) {
    for (const PngKind& kind : pngKinds()) {
        SCOPED_TRACE(kind.name);
        const Bytes file = encoded(kind);
        const std::optional<Pixels> pixels = decodeImage(file);
        // Stops this test at a failed decode, as the lines below look inside the value.
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->width, kind.width);
        EXPECT_EQ(pixels->height, kind.height);
        EXPECT_EQ(pixels->data, kind.shown);
        if (kind.asSdlImage) {
            // Both sides are optional, so a failure of SDL_image would show as a difference too.
            EXPECT_EQ(decodedBySdlImage(file), pixels);
        }
    }
}

/// A picture with every pixel different, of the colour type RGB or RGBA, in rows that are read one at a time.
PngKind gradient(int colourType, int width, int height) {
    // The expected pixels stay empty, so this kind suits tests that compare two decodings, not
    // those that read shown.
    PngKind kind(colourType == PNG_COLOR_TYPE_RGB ? "RGB gradient" : "RGBA gradient", width, height, colourType, 8, {},
                 {});
    for (int y = 0; y < height; ++y) {
        Bytes& row = kind.rows.emplace_back();
        for (int x = 0; x < width; ++x) {
            // At 37 by 23 the first two channels end at 36 * 7 = 252 and 22 * 11 = 242, within a
            // byte. A larger picture would wrap, and the third channel is kept below 251 by the
            // remainder.
            row.insert(row.end(), {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                                   static_cast<std::uint8_t>((x * y) % 251)});
            // Alpha runs from 255 down to no less than 56, so no pixel loses its colour to full
            // transparency.
            if (colourType == PNG_COLOR_TYPE_RGBA) row.push_back(static_cast<std::uint8_t>(255 - (x + 3 * y) % 200));
        }
    }
    return kind;
}

TEST(ImageFile, APictureDecodedAtAnotherSizeHasThePixelsOfTheWholeResampled) {
    std::vector<PngKind> kinds = pngKinds();
    // Odd sides make the steps uneven: 37 by 23 becomes 19 by 12 when halved, 15 by 12 when shrunk
    // and 75 by 69 when grown.
    kinds.push_back(gradient(PNG_COLOR_TYPE_RGB, 37, 23));
    kinds.push_back(gradient(PNG_COLOR_TYPE_RGBA, 37, 23));
    for (const PngKind& kind : kinds) {
        const Bytes file = encoded(kind);
        const std::optional<Pixels> whole = decodeImage(file);
        ASSERT_TRUE(whole) << kind.name;
        // Halved, shrunk by uneven steps, grown, squeezed to one row or column, and as it is.
        const std::vector<std::pair<int, int>> sizes = {
            {(kind.width + 1) / 2, (kind.height + 1) / 2},
            {std::max(1, kind.width * 3 / 7), std::max(1, kind.height * 5 / 9)},
            {kind.width * 2 + 1, kind.height * 3},
            {kind.width, 1},
            {1, kind.height},
            {kind.width, kind.height}};
        for (const auto& [columns, rows] : sizes) {
            SCOPED_TRACE(kind.name + " at " + std::to_string(columns) + "x" + std::to_string(rows));
            // Equality is exact, with no tolerance: both ways must round alike in every channel.
            EXPECT_EQ(decodeImageAt(file, columns, rows), resampled(*whole, whole->area(), columns, rows));
        }
    }
}

/// The bytes with one changed.
Bytes withByte(Bytes file, std::size_t offset, std::uint8_t value) {
    // Changes the copy that was passed in, so the caller's file stays whole for the next case. An
    // offset past the end throws.
    file.at(offset) = value;
    return file;
}

// Gives the start of the first image data chunk, which is its four-byte length just before the
// type. From there the type is at 4 and the compressed stream begins at 8. The file must contain
// such a chunk.
std::size_t offsetOfData(const Bytes& file) {
    const std::string_view text = asText(file);
    return text.find("IDAT") - sizeof(std::uint32_t);
}

TEST(ImageFile, ADamagedFileOrOneOfNoImageDecodesToNothing) {
    const PngKind picture = interlaced();
    const Bytes file = encoded(picture);
    const std::size_t data = offsetOfData(file);
    // The checksum is right, so the fault can be found only by decompressing.
    const RawChunk noStream{"IDAT", {0x12, 0x34, 0x56, 0x78, 0x9A}};
    // A capital first letter marks a chunk as critical in PNG, and a decoder that does not know it
    // must give up.
    const RawChunk unknownCritical{"QUUX", {1, 2, 3}};
    // The signature takes 8 bytes and the header chunk 25, hence the cut at 33. The width lies at
    // 16 to 19 with its high byte first, and as it is 6, clearing byte 19 makes it zero. Writing
    // 0x7F to the first byte of the data chunk's length claims nearly 2 GB.
    const std::vector<std::pair<std::string, Bytes>> damaged = {
        {"cut inside the image data", Bytes(file.begin(), file.begin() + static_cast<long>(data) + 12)},
        {"cut after the header", Bytes(file.begin(), file.begin() + 33)},
        {"a flipped byte in the image data", withByte(file, data + 10, file.at(data + 10) ^ 0x40)},
        {"an image data chunk that claims 2 GB", withByte(file, data, 0x7F)},
        {"image data that is no compressed stream", encoded(picture, &noStream)},
        {"an unknown chunk that must be understood", encoded(picture, &unknownCritical)},
        {"a header that states no width", withByte(withByte(file, 16, 0), 19, 0)},
        {"nothing", {}},
        {"the PNG signature alone", Bytes(file.begin(), file.begin() + 8)},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"the start of a JPEG", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01}},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        EXPECT_EQ(decodeImage(bytes), std::nullopt);
    }
}

TEST(ImageFile, ADamagedPictureDecodedAtAnotherSizeDecodesToNothing) {
    // Both colour types are tried at a size that shrinks them, where output rows may be finished
    // before the damage is reached.
    for (const PngKind& picture : {gradient(PNG_COLOR_TYPE_RGB, 37, 23), gradient(PNG_COLOR_TYPE_RGBA, 37, 23)}) {
        const Bytes file = encoded(picture);
        // The cut leaves 32 bytes of the compressed stream, and the flipped byte is the 23rd, so
        // in both cases the stream starts out intact.
        const std::size_t data = offsetOfData(file);
        const std::vector<std::pair<std::string, Bytes>> damaged = {
            {"cut inside the image data", Bytes(file.begin(), file.begin() + static_cast<long>(data) + 40)},
            {"a flipped byte in the image data", withByte(file, data + 30, file.at(data + 30) ^ 0x40)},
        };
        for (const auto& [name, bytes] : damaged) {
            SCOPED_TRACE(picture.name + ", " + name);
            // A picture with just its upper rows filled would be wrong here: the result has to be
            // nothing.
            EXPECT_EQ(decodeImageAt(bytes, 18, 11), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace runtime
