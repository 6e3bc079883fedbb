#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/value/Value.h"

namespace runtime {

class CborWriter;

/// Something that can write its present state as one value. The local store holds these, not copies of them.
class Storable {
public:
    virtual ~Storable() = default;
    virtual void encode(CborWriter& writer) const = 0;
    /// The present state as a plain tree.
    Value toValue() const;
};

/// A map of storables under text keys, such as a table of save slots. An empty pointer is written as an empty value.
class StorableMap : public Storable {
public:
    StorableMap() = default;
    /// The entries of an encoded map, each frozen, or an empty pointer for an empty value. Nothing when it is no map.
    /// What needs mending is mended as mendedCbor() mends it, and `mended`, when given, tells whether anything did.
    static std::optional<StorableMap> fromCbor(ByteView encoded, bool* mended = nullptr);
    /// The same for the present state of `source`; empty when that is no map. Checked bytes are not checked again.
    static StorableMap frozenEntriesOf(const Storable& source);

    void encode(CborWriter& writer) const override;

    std::map<std::string, std::shared_ptr<const Storable>, std::less<>> entries;
};

/// A value that no longer changes, kept in its encoded form: writing it again is a plain copy of bytes.
class FrozenValue : public Storable {
public:
    explicit FrozenValue(const Value& value);
    /// Freezes the present state of `source`.
    explicit FrozenValue(const Storable& source);
    /// The bytes must be one well-formed value. They are `checked` when a reader has found that nothing in them needs
    /// mending.
    explicit FrozenValue(ByteView encoded, bool checked = false)
        : bytes_(encoded.begin(), encoded.end()), checked_(checked) {}

    void encode(CborWriter& writer) const override;
    ByteView bytes() const { return bytes_; }
    bool checked() const { return checked_; }

private:
    Bytes bytes_;
    bool checked_ = false;
};

}  // namespace runtime
