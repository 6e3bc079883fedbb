#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/value/Value.h"

namespace runtime {

/// The binary form of a value tree.
Bytes toCbor(const Value& value);
/// Nothing when the bytes are not exactly one value, or nest too deep.
std::optional<Value> parseCbor(ByteView bytes);
/// The still encoded entries of an encoded map, checked as parseCbor() does but without building their trees.
/// Nothing when the bytes are not exactly one map.
std::optional<std::map<std::string, ByteView>> splitCborMap(ByteView bytes);

}  // namespace runtime
