#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "runtime/core/Bytes.h"

namespace runtime {

class Value;

/// The kinds of CBOR item (RFC 8949), as the top three bits of an item's first byte.
enum class CborMajor : std::uint8_t { Unsigned, Negative, ByteString, Text, List, Map, Tag, Simple };

/// Writes CBOR item by item, with no tree in between. Saving a long life is one pass of these calls, so the common ones
/// are inline.
class CborWriter {
public:
    void null() { byte(kNull); }
    void boolean(bool truth) { byte(truth ? kTrue : kFalse); }
    void integer(std::int64_t number) {
        const auto bits = static_cast<std::uint64_t>(number);
        if (number >= 0) return head(CborMajor::Unsigned, bits);
        head(CborMajor::Negative, ~bits);
    }
    /// A whole number is written as an integer.
    void real(double number);
    void text(std::string_view characters) {
        head(CborMajor::Text, characters.size());
        raw(asBytes(characters));
    }
    /// To be followed by `count` items.
    void beginList(std::size_t count) { head(CborMajor::List, count); }
    /// To be followed by `count` pairs of a text and an item.
    void beginMap(std::size_t count) { head(CborMajor::Map, count); }
    /// Begins a map whose size is not known yet; endOpenMap() follows its last pair.
    void beginOpenMap() { byte(kOpenMap); }
    void endOpenMap() { byte(kBreak); }
    void value(const Value& tree);
    /// Appends bytes that are CBOR already.
    void raw(ByteView encoded) {
        if (!encoded.empty()) std::memcpy(extend(encoded.size()), encoded.data(), encoded.size());
    }

    ByteView bytes() const { return {buffer_.data(), size_}; }
    /// Starts again, keeping the memory.
    void clear() { size_ = 0; }
    /// Makes room for this many bytes in all, so that writing as many moves nothing.
    void reserve(std::size_t count) {
        if (buffer_.size() < count) buffer_.resize(count);
    }

    static constexpr std::uint8_t kFalse = 0xF4;
    static constexpr std::uint8_t kTrue = 0xF5;
    static constexpr std::uint8_t kNull = 0xF6;
    static constexpr std::uint8_t kDouble = 0xFB;
    static constexpr std::uint8_t kOpenMap = 0xBF;
    static constexpr std::uint8_t kBreak = 0xFF;
    /// Arguments below this fit into the first byte; it and the next three announce 1, 2, 4 and 8 bytes.
    static constexpr std::uint8_t kFirstLongArgument = 24;

private:
    static constexpr std::uint8_t firstByte(CborMajor major, std::uint64_t low) {
        return static_cast<std::uint8_t>(static_cast<unsigned>(major) << 5 | low);
    }
    std::uint8_t* extend(std::size_t count) {
        if (buffer_.size() - size_ < count) grow(count);
        size_ += count;
        return buffer_.data() + size_ - count;
    }
    void byte(std::uint8_t bits) { *extend(1) = bits; }
    void head(CborMajor major, std::uint64_t argument) {
        if (argument < kFirstLongArgument) return byte(firstByte(major, argument));
        longHead(major, argument);
    }
    void longHead(CborMajor major, std::uint64_t argument);
    void bigEndian(std::uint64_t bits, int byteCount);
    void grow(std::size_t count);

    /// Only the first `size_` bytes are ever read, so the room beyond them is not zeroed.
    std::vector<std::uint8_t, UnfilledAllocator<std::uint8_t>> buffer_;
    std::size_t size_ = 0;
};

}  // namespace runtime
