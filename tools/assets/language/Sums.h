#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "language/Source.h"

namespace assets {

/// Gives a variable's value, or nothing when there is no such variable.
using Variables = std::function<std::optional<std::string>(const std::string& name)>;

/// The text with every `$name` and `{sum}` put in. A doubled `$` or `{` stands for itself.
std::string substitute(std::string_view text, const Variables& variables, const Origin& origin);

/// Every value is a text; these say how one counts as a number or a condition, and how a number is written.
std::optional<double> asNumber(std::string_view value);
bool isTrue(std::string_view value);
std::string numberText(double number);

}  // namespace assets
