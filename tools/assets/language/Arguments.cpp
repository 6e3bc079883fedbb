/*
 * Matches the values of a statement to parameter names once, in the constructor, and then hands
 * them out as text, numbers, flags or choices. A value of the wrong form ends in a Mistake that
 * carries the statement's origin. A fallback is used only when the key is missing; a malformed
 * value still fails.
 */
#include "language/Arguments.h"

#include <algorithm>

#include "language/Sums.h"
#include "runtime/core/Numbers.h"

namespace assets {

Arguments::Arguments(const Statement& statement, std::string_view ordered, std::string_view keyed)
    : statement_(statement) {
    const std::vector<std::string> order = ordered.empty() ? std::vector<std::string>() : split(ordered, ' ');
    // The spaces on both sides make the search match whole names, so r is not found inside rx.
    const std::string known = " " + std::string(ordered) + " " + std::string(keyed) + " ";
    std::size_t given = 0;
    // Keyed values do not use up a place: with the order x y w h, the values 5, a keyed w and then
    // 7 set x, w and y.
    for (const auto& [key, value] : statement.arguments) {
        if (key.empty() && given == order.size()) {
            fail("'" + value + "' is one value too many; it takes: " + std::string(ordered));
        }
        const std::string& name = key.empty() ? order[given++] : key;
        if (known.find(" " + name + " ") == std::string::npos) fail("there is no '" + name + "'; it takes:" + known);
        if (!values_.emplace(name, value).second) fail("'" + name + "' is given twice");
    }
}

// Callers rely on this never returning: several getters end with it in place of a return.
void Arguments::fail(const std::string& message) const { throw Mistake(origin(), statement_.word + ": " + message); }

const std::string& Arguments::text(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) fail("'" + key + "' is missing");
    return found->second;
}

std::string Arguments::text(const std::string& key, const std::string& fallback) const {
    return has(key) ? text(key) : fallback;
}

double Arguments::toNumber(const std::string& key, const std::string& value) const {
    if (const auto real = asNumber(value)) return *real;
    fail("'" + key + "' must be a number, not '" + value + "'");
}

double Arguments::number(const std::string& key) const { return toNumber(key, text(key)); }

double Arguments::number(const std::string& key, double fallback) const { return has(key) ? number(key) : fallback; }

double Arguments::size(const std::string& key) const {
    if (number(key) <= 0) fail("'" + key + "' must be above 0");
    return number(key);
}

std::vector<double> Arguments::numbers(const std::string& key) const {
    std::vector<double> list;
    if (!has(key)) return list;
    for (const std::string& part : split(text(key), ',')) list.push_back(toNumber(key, part));
    return list;
}

bool Arguments::flag(const std::string& key, bool fallback) const {
    // The words for true stand at the odd positions 1 and 3, so the remainder decides. A change to
    // the list must keep that.
    return has(key) ? choice(key, {"no", "yes", "0", "1"}) % 2 == 1 : fallback;
}

int Arguments::choice(const std::string& key, std::initializer_list<std::string_view> choices) const {
    // A missing key counts as the first choice, so callers with another default ask has() first.
    if (!has(key)) return 0;
    const auto found = std::find(choices.begin(), choices.end(), text(key));
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
    std::string list;
    for (const std::string_view each : choices) list += " " + std::string(each);
    fail("'" + key + "' is '" + text(key) + "' but must be one of:" + list);
}

WholeRange parseRange(const std::string& text, const Origin& origin) {
    constexpr int kFarthest = 100000;
    const auto whole = [&](const std::string& part) {
        const auto real = asNumber(part);
        // A fraction such as 2.5 differs from its int and is refused.
        if (!real || *real != runtime::toInt(*real) || *real > kFarthest || *real < -kFarthest) {
            throw Mistake(origin, "'" + text + "' is neither a whole number nor a range such as 1..8");
        }
        return runtime::toInt(*real);
    };
    const std::size_t dots = text.find("..");
    // A lone 4 gives 4 to 4, and 3..7 gives 3 to 7. The order of the ends is not checked here;
    // frameRange does that for frames.
    if (dots == std::string::npos) return {whole(text), whole(text)};
    return {whole(text.substr(0, dots)), whole(text.substr(dots + 2))};
}

void refuseBlock(const Statement& statement) {
    if (statement.block.empty()) return;
    // The error points at the first indented statement, not at the one above it.
    throw Mistake(statement.block.front().origin, "nothing can be indented under '" + statement.word + "'");
}

}  // namespace assets
