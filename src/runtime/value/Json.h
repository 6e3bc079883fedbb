#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/value/Value.h"

namespace runtime {

/// Compact JSON text. Not-a-number and the infinities, which JSON lacks, are written as null.
std::string toJson(const Value& value);
/// Nothing when the text is not one JSON value, or nests too deep.
std::optional<Value> parseJson(std::string_view text);

}  // namespace runtime
