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

std::optional<StorableMap> StorableMap::fromCbor(ByteView encoded, bool* mended) {
    bool needsMending = false;
    const auto pieces = splitCborMap(encoded, &needsMending);
    if (!pieces) return std::nullopt;
    if (mended) *mended = needsMending;
    StorableMap map;
    for (const auto& [key, bytes] : *pieces) {
        if (bytes.front() == CborWriter::kNull) {
            map.entries[key] = nullptr;
        } else if (const auto mendedBytes = needsMending ? mendedCbor(bytes) : std::nullopt) {
            map.entries[key] = std::make_shared<FrozenValue>(ByteView(*mendedBytes));
        } else {
            map.entries[key] = std::make_shared<FrozenValue>(bytes);
        }
    }
    return map;
}

StorableMap StorableMap::frozenEntriesOf(const Storable& source) {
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
