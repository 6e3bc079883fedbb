#pragma once

#include <map>
#include <string>
#include <string_view>

namespace runtime {

/// The name/value pairs of a query string or a posted form.
using UrlVariables = std::map<std::string, std::string>;

/// Escapes all but letters, digits and "-_.~".
std::string percentEncode(std::string_view text);
/// Undoes percent escapes. A percent sign that starts none stays as it is.
std::string percentDecode(std::string_view text);
/// "name=value&name=value", percent-encoded.
std::string encodeVariables(const UrlVariables& variables);
UrlVariables decodeVariables(std::string_view text);

}  // namespace runtime
