/*
 * Reads the size and the density of a PNG from its first bytes, and writes a density into such a
 * file. The density travels in a text chunk directly behind the header chunk: withPngDensity puts
 * it there, and readPngFacts looks for it nowhere else.
 */
#include "runtime/movie/Png.h"

#include <string>
#include <string_view>

namespace runtime {
namespace {

using namespace std::string_view_literals;

// The 8-byte signature, then the header chunk's length and type, 16 bytes in all. The sv suffix
// keeps the zero bytes, at which a plain C string would end.
constexpr std::string_view kStart = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"sv;
// 16 bytes of start, 13 of header data and 4 of checksum.
constexpr std::size_t kAfterHeaderChunk = 33;
/// The chunk that follows the header: its length, its type and its keyword. One digit completes it.
constexpr std::string_view kDensityChunk = "\0\0\0\x09tEXtDensity\0"sv;
constexpr std::size_t kLengthSize = 4;
constexpr std::uint32_t kLongestSide = 8192;

std::uint32_t bigEndianAt(ByteView bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // The first byte ends up highest: 00 00 01 00 gives 256.
    for (const std::uint8_t byte : bytes.subspan(offset, sizeof value)) value = value << 8 | byte;
    return value;
}

// The CRC-32 that PNG prescribes, worked out bit by bit without a table.
std::uint32_t crc32(ByteView bytes) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::uint32_t crc = ~0U;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? kPolynomial : 0);
    }
    return ~crc;
}

}  // namespace

std::optional<PngFacts> readPngFacts(ByteView file) {
    if (file.size() < kAfterHeaderChunk || !asText(file).starts_with(kStart)) return std::nullopt;
    const std::uint32_t width = bigEndianAt(file, kStart.size());
    const std::uint32_t height = bigEndianAt(file, kStart.size() + sizeof width);
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;

    PngFacts facts{static_cast<int>(width), static_cast<int>(height)};
    const std::string_view next = asText(file).substr(kAfterHeaderChunk);
    if (next.starts_with(kDensityChunk) && next.size() > kDensityChunk.size()) {
        const char digit = next[kDensityChunk.size()];
        // Any other character leaves the density at 1, so it is never 0 and can be divided by.
        if (digit >= '1' && digit <= '9') facts.density = digit - '0';
    }
    return facts;
}

Bytes withPngDensity(ByteView file, int density) {
    std::string chunk = std::string(kDensityChunk) + static_cast<char>('0' + density);
    // A PNG checksum covers a chunk's type and data but not its length, so the first 4 bytes are
    // left out.
    const std::uint32_t crc = crc32(asBytes(chunk).subspan(kLengthSize));
    for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>(crc >> shift);

    Bytes result(file.begin(), file.end());
    // The file must hold at least 33 bytes, as one that readPngFacts accepts does.
    result.insert(result.begin() + kAfterHeaderChunk, chunk.begin(), chunk.end());
    return result;
}

}  // namespace runtime
