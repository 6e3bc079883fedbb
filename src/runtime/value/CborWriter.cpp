/*
 * Turns numbers and whole value trees into CBOR at the end of one growing buffer. A tree is walked
 * depth first, and each container's head, with its count, goes out before its contents. Long heads
 * and doubles share the same big-endian writer.
 */
#include "runtime/value/CborWriter.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "runtime/core/Numbers.h"
#include "runtime/value/Value.h"

namespace runtime {

void CborWriter::real(double number) {
    constexpr double kLargestExactInteger = 9007199254740992.0;
    const std::int64_t whole = toInt64(number);
    // So 3.0 goes out as the integer 3, while 0.5 and not-a-number, which equals nothing, take
    // nine bytes. Beyond 2^53 a double no longer tells neighbouring integers apart, so it stays a
    // double.
    if (static_cast<double>(whole) == number && std::abs(number) <= kLargestExactInteger) return integer(whole);
    byte(kDouble);
    bigEndian(std::bit_cast<std::uint64_t>(number), sizeof number);
}

void CborWriter::value(const Value& tree) {
    if (tree.isList()) {
        beginList(tree.size());
        for (const auto& item : tree.list()) value(item);
    } else if (tree.isMap()) {
        beginMap(tree.size());
        for (const auto& [key, item] : tree.map()) {
            text(key);
            value(item);
        }
    } else if (tree.isText()) {
        text(tree.toText());
    } else if (tree.isInteger()) {
        integer(tree.toInt64());
    } else if (tree.isNumber()) {
        real(tree.toNumber());
    } else if (tree.isBool()) {
        boolean(tree.truthy());
    } else {
        null();
    }
}

void CborWriter::longHead(CborMajor major, std::uint64_t argument) {
    // A text of 300 bytes gets class 1: first byte 0x79, then 0x01 0x2C.
    const int sizeClass = argument <= 0xFF ? 0 : argument <= 0xFFFF ? 1 : argument <= 0xFFFFFFFF ? 2 : 3;
    byte(firstByte(major, kFirstLongArgument + sizeClass));
    bigEndian(argument, 1 << sizeClass);
}

void CborWriter::bigEndian(std::uint64_t bits, int byteCount) {
    std::uint8_t* const place = extend(byteCount);
    for (int index = byteCount - 1; index >= 0; --index, bits >>= 8) place[index] = static_cast<std::uint8_t>(bits);
}

void CborWriter::grow(std::size_t count) {
    constexpr std::size_t kLeastRoom = 1024;
    buffer_.resize(std::max({size_ + count, buffer_.size() * 2, kLeastRoom}));
}

}  // namespace runtime
