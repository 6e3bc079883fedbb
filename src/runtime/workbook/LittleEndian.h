/*
 * Converts between bytes and little-endian integers in both directions. The reader consumes its
 * view from the front, and its numbers go through take, which holds the one length check. The
 * writer appends to its buffer and returns itself, so that calls chain.
 */
#pragma once

#include <utility>

#include "runtime/workbook/WorkbookFile.h"

namespace runtime {

/// Takes little-endian numbers off the front of some bytes. Throws WorkbookError when they run out.
class LittleEndianReader {
public:
    // A start beyond the end throws here, before anything is read.
    explicit LittleEndianReader(ByteView bytes, std::size_t start = 0) : rest_(bytes) { take(start); }

    std::size_t left() const { return rest_.size(); }
    ByteView take(std::size_t count) {
        if (count > rest_.size()) throw WorkbookError("it ends too early");
        // Both cuts are made on the old view: subspan leaves what follows, first gives what was
        // taken. No byte is copied, so the bytes must outlive the reader and what it hands out.
        return std::exchange(rest_, rest_.subspan(count)).first(count);
    }
    std::uint8_t u8() { return take(1)[0]; }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(number(4)); }
    std::uint64_t u64() { return number(8); }

private:
    std::uint64_t number(std::size_t size) {
        const std::uint8_t* const bytes = take(size).data();
        // Goes from the last byte to the first, so that the last ends up highest: 34 12 gives
        // 0x12, then 0x1234.
        std::uint64_t bits = 0;
        while (size > 0) bits = bits << 8 | bytes[--size];
        return bits;
    }

    ByteView rest_;
};

/// Gathers little-endian numbers.
class LittleEndianWriter {
public:
    LittleEndianWriter& u8(std::uint64_t bits) { return number(bits, 1); }
    LittleEndianWriter& u16(std::uint64_t bits) { return number(bits, 2); }
    LittleEndianWriter& u32(std::uint64_t bits) { return number(bits, 4); }
    LittleEndianWriter& u64(std::uint64_t bits) { return number(bits, 8); }
    LittleEndianWriter& append(ByteView more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    LittleEndianWriter& characters(std::u16string_view text) {
        for (const char16_t unit : text) u16(unit);
        return *this;
    }
    LittleEndianWriter& zeros(std::size_t count) {
        bytes.resize(bytes.size() + count);
        return *this;
    }

    Bytes bytes;

private:
    LittleEndianWriter& number(std::uint64_t bits, int size) {
        // Bits above the size are dropped without an error: u16(0x12345) stores 45 23. Callers
        // check their ranges first.
        for (; size > 0; --size, bits >>= 8) bytes.push_back(static_cast<std::uint8_t>(bits));
        return *this;
    }
};

}  // namespace runtime
