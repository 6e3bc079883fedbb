/*
 * Moves storable values between their live form, their CBOR bytes and value trees. Whatever a
 * source is, it is encoded first, and trees and maps of entries are then read back from those
 * bytes. A map read this way holds each entry as frozen bytes marked as checked, so that splitting
 * such an entry later only follows its structure.
 */
#include "runtime/value/Storable.h"

#include "runtime/value/Cbor.h"
#include "runtime/value/CborWriter.h"

namespace runtime {

Value Storable::toValue() const {
    CborWriter writer;
    encode(writer);
    auto tree = parseCbor(writer.bytes());
    return tree ? std::move(*tree) : Value();
}

namespace {

/// The entries that a reader has checked and mended, which are checked from now on.
StorableMap checkedEntries(const std::map<std::string, ByteView>& pieces, bool needsMending) {
    StorableMap map;
    for (const auto& [key, bytes] : pieces) {
        // An encoded item has at least its first byte, so front() is there to read. A null entry
        // is kept as an empty pointer, which encode() writes as null again.
        if (bytes.front() == CborWriter::kNull) {
            map.entries[key] = nullptr;
        } else if (const auto mendedBytes = needsMending ? mendedCbor(bytes) : std::nullopt) {
            map.entries[key] = std::make_shared<FrozenValue>(ByteView(*mendedBytes), true);
        } else {
            map.entries[key] = std::make_shared<FrozenValue>(bytes, true);
        }
    }
    return map;
}

}  // namespace

std::optional<StorableMap> StorableMap::fromCbor(ByteView encoded, bool* mended) {
    bool needsMending = false;
    const auto pieces = splitCborMap(encoded, &needsMending);
    if (!pieces) return std::nullopt;
    // Set only on success; a caller's flag is left as it was when the bytes are not a map.
    if (mended) *mended = needsMending;
    return checkedEntries(*pieces, needsMending);
}

StorableMap StorableMap::frozenEntriesOf(const Storable& source) {
    // Bytes checked before are split as they stand, with no new encoding and no search for damage.
    // Other sources are encoded and go through the full check.
    if (const auto* frozen = dynamic_cast<const FrozenValue*>(&source); frozen && frozen->checked()) {
        const auto pieces = splitCheckedCborMap(frozen->bytes());
        return pieces ? checkedEntries(*pieces, false) : StorableMap();
    }
    CborWriter writer;
    source.encode(writer);
    return fromCbor(writer.bytes()).value_or(StorableMap());
}

void StorableMap::encode(CborWriter& writer) const {
    writer.beginMap(entries.size());
    for (const auto& [key, entry] : entries) {
        writer.text(key);
        entry ? entry->encode(writer) : writer.null();
    }
}

FrozenValue::FrozenValue(const Value& value) : bytes_(toCbor(value)) {}

FrozenValue::FrozenValue(const Storable& source) {
    CborWriter writer;
    source.encode(writer);
    bytes_.assign(writer.bytes().begin(), writer.bytes().end());
}

void FrozenValue::encode(CborWriter& writer) const { writer.raw(bytes_); }

}  // namespace runtime
