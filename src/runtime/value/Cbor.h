#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/value/KeyForm.h"
#include "runtime/value/Value.h"

namespace runtime {

/// The binary form of a value tree.
Bytes toCbor(const Value& value);
/// Nothing when the bytes are not exactly one value, or nest too deep. A text that is not UTF-8, as damage can leave
/// one, is read with each ill-formed sequence replaced by U+FFFD; of a key that a map holds twice, the last entry is
/// read.
std::optional<Value> parseCbor(ByteView bytes);
/// The still encoded entries of an encoded map, checked as parseCbor() does but without building their trees.
/// Nothing when the bytes are not exactly one map. Its keys are mended as parseCbor() mends texts; the entries are not.
/// `mended`, when given, tells whether anything in the map needs mending as mendedCbor() mends it.
std::optional<std::map<std::string, ByteView>> splitCborMap(ByteView bytes, bool* mended = nullptr);
/// False when a map in the encoded value has a key that its form does not, or a record lacks one, at any depth. Bytes
/// that are not one well-formed value are no matter of keys, and answer true.
bool fitsForm(ByteView bytes, const KeyForm& form);
/// The same for bytes that splitCborMap() or parseCbor() has found sound before, such as a store's entries once read:
/// only their structure is followed, so nothing in them is mended.
std::optional<std::map<std::string, ByteView>> splitCheckedCborMap(ByteView bytes);
/// One well-formed value with its texts mended as parseCbor() mends them and, of a key that a map holds twice, only
/// the last entry; every item in it that needs neither keeps its bytes. Nothing when nothing needs mending, or it is
/// not well-formed.
std::optional<Bytes> mendedCbor(ByteView bytes);

}  // namespace runtime
