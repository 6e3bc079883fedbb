/*
 * Puts the values of variables and sums into a text. A sum is worked out by recursive descent
 * while it is read, with no tree in between: each method takes its part off the front of the
 * remaining text and returns a value. Values stay texts throughout and are read as numbers only
 * where an operator or function needs one. Variables come from a callback, so this code knows
 * nothing of scopes.
 */
#include "language/Sums.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "language/Colour.h"
#include "runtime/core/Numbers.h"

namespace assets {
namespace {

using Value = std::string;

/// The binary operators, loosest binding first. Within a level a longer sign comes before its own beginning.
constexpr std::array<std::array<std::string_view, 6>, 5> kOperators{
    {{"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}}};

// The same seed gives the same result, from 0 up to but not including 1. Scaling by 1000 lets
// seeds that differ in their fraction, such as 0.25 and 0.5, give different bits. The shift by 11
// leaves 53 bits, as many as a double holds exactly.
double scatter(double seed) {
    auto bits = static_cast<std::uint64_t>(runtime::toInt64(seed * 1000)) + 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return std::ldexp(static_cast<double>(bits >> 11), -53);
}

std::string lookUp(const std::string& name, const Variables& variables, const Origin& origin) {
    if (auto value = variables(name)) return *value;
    throw Mistake(origin, "there is no variable '" + name + "'");
}

/// Works out one sum while reading it.
class Sum {
public:
    Sum(std::string_view text, const Variables& variables, const Origin& origin)
        : text_(text), rest_(text), variables_(variables), origin_(origin) {}

    Value result() {
        // Anything left over after a full expression is a mistake, such as the second number in '1
        // 2'.
        Value value = choice();
        skipSpaces();
        if (!rest_.empty()) fail("'" + std::string(rest_) + "' is not understood");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& message) const {
        throw Mistake(origin_, message + " in {" + std::string(text_) + "}");
    }

    void skipSpaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    // Takes the sign if it comes next, and skips spaces even when it does not. Empty signs are
    // refused because the shorter rows of kOperators are filled up with them; they would match
    // everywhere and the loop in operation would not end properly.
    bool accept(std::string_view sign) {
        skipSpaces();
        if (sign.empty() || !rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) fail("'" + std::string(sign) + "' is missing");
    }

    std::string takeWhile(bool (*belongs)(char)) {
        std::string taken(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    double number(const Value& value) const {
        if (const auto real = asNumber(value)) return *real;
        fail("'" + value + "' is not a number");
    }

    // Both branches are worked out before one is picked, since reading and calculating are one
    // step. A division by zero therefore fails even in the branch that is not taken. In 'a ? b : c
    // ? d : e' the second choice belongs to the first one's ':'.
    Value choice() {
        Value condition = operation(0);
        if (!accept("?")) return condition;
        const Value yes = choice();
        expect(":");
        const Value no = choice();
        return isTrue(condition) ? yes : no;
    }

    // Reads the tighter levels first and then folds from the left, so 10 - 4 - 3 is 3. Each result
    // passes through numberText and is rounded there: 1 / 3 * 3 goes through 0.33333 and ends as
    // 0.99999.
    Value operation(std::size_t level) {
        if (level == kOperators.size()) return operand();
        Value left = operation(level + 1);
        const auto& signs = kOperators[level];
        while (true) {
            const auto sign = std::find_if(signs.begin(), signs.end(), [this](auto each) { return accept(each); });
            if (sign == signs.end()) return left;
            left = numberText(apply(left, *sign, operation(level + 1)));
        }
    }

    // Both sides are already worked out, so '||' and '&&' do not skip the right one. Comparisons
    // give 1 or 0.
    double apply(const Value& left, std::string_view sign, const Value& right) const {
        if (sign == "||") return isTrue(left) || isTrue(right);
        if (sign == "&&") return isTrue(left) && isTrue(right);
        if (sign == "==" || sign == "!=") {
            // Equal texts are equal, and so are two numbers written differently, such as '1' and
            // '1.0'.
            const bool equal = left == right || (asNumber(left) && asNumber(left) == asNumber(right));
            return equal == (sign == "==");
        }
        const double a = number(left);
        const double b = number(right);
        if (sign == "<=") return a <= b;
        if (sign == ">=") return a >= b;
        if (sign == "<") return a < b;
        if (sign == ">") return a > b;
        if (sign == "+") return a + b;
        if (sign == "-") return a - b;
        if (sign == "*") return a * b;
        if (b == 0) fail("division by zero");
        // The remainder takes the sign of the left side: -7 % 3 is -1.
        return sign == "/" ? a / b : std::fmod(a, b);
    }

    // A minus or '!' applies to the next operand alone, so it binds tighter than any binary
    // operator.
    Value operand() {
        if (accept("-")) return numberText(-number(operand()));
        if (accept("!")) return numberText(!isTrue(operand()));
        if (accept("#")) return "#" + takeWhile(isNameCharacter);
        if (accept("(")) {
            Value inner = choice();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            Value quoted = takeWhile([](char character) { return character != '\''; });
            expect("'");
            return quoted;
        }
        // The '$' is optional inside a sum.
        accept("$");
        std::string word = takeWhile([](char character) { return isNameCharacter(character) || character == '.'; });
        if (word.empty()) fail("a value is missing");
        // Checked before the lookup, so a variable whose name is a number cannot be reached here.
        if (asNumber(word)) return word;
        if (!accept("(")) return lookUp(word, variables_, origin_);
        std::vector<Value> arguments{choice()};
        while (accept(",")) arguments.push_back(choice());
        expect(")");
        return call(word, arguments);
    }

    Value call(const std::string& function, const std::vector<Value>& arguments) const {
        const auto is = [&](std::string_view name, std::size_t count) {
            return function == name && arguments.size() == count;
        };
        // This and 'named' come before the first argument is read as a number, because they take
        // texts.
        if (is("mix", 3)) {
            return Colour::parse(arguments[0], origin_)
                .mixed(Colour::parse(arguments[1], origin_), number(arguments[2]))
                .text();
        }
        if (is("named", 1))
            return numberText(!arguments[0].empty() && std::ranges::all_of(arguments[0], isNameCharacter));
        const double first = number(arguments[0]);
        const double radians = first * std::numbers::pi / 180;
        if (function == "pick") {
            // The choices count from 1, as the number itself is argument 0: pick(2, 'a', 'b')
            // gives b. With three arguments the number must be at least 1 and below 3, which keeps
            // the index inside the list.
            if (first < 1 || first >= static_cast<double>(arguments.size())) fail("pick has no choice " + arguments[0]);
            return arguments[runtime::truncateTo<std::size_t>(first)];
        }
        if (is("min", 2)) return numberText(std::min(first, number(arguments[1])));
        if (is("max", 2)) return numberText(std::max(first, number(arguments[1])));
        if (is("floor", 1)) return numberText(std::floor(first));
        if (is("round", 1)) return numberText(std::round(first));
        if (is("abs", 1)) return numberText(std::abs(first));
        if (is("sin", 1)) return numberText(std::sin(radians));
        if (is("cos", 1)) return numberText(std::cos(radians));
        if (is("noise", 1)) return numberText(scatter(first));
        fail("there is no function '" + function + "' of " + std::to_string(arguments.size()) + " values");
    }

    std::string_view text_;
    std::string_view rest_;
    const Variables& variables_;
    const Origin& origin_;
};

}  // namespace

// Values that are put in are not scanned again, so a '$' or '{' inside one stays as it is.
std::string substitute(std::string_view text, const Variables& variables, const Origin& origin) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const char sign = text[at++];
        if (sign != '$' && sign != '{') {
            result += sign;
        } else if (at < text.size() && text[at] == sign) {
            result += text[at++];
        } else if (sign == '$') {
            const std::string name(text.begin() + at, std::find_if_not(text.begin() + at, text.end(), isNameCharacter));
            result += lookUp(name, variables, origin);
            at += name.size();
        } else {
            // A sum ends at the first '}', even if that stands inside single quotes.
            const std::size_t end = text.find('}', at);
            if (end == std::string_view::npos) throw Mistake(origin, "a { is not closed");
            result += Sum(text.substr(at, end - at), variables, origin).result();
            at = end + 1;
        }
    }
    return result;
}

// The whole text must be a plain decimal. Spaces, a leading '+', exponents such as 1e5, infinities
// and an empty text do not count as numbers.
std::optional<double> asNumber(std::string_view value) {
    double number = 0;
    const char* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Compares the text and not the number, so '0.0' counts as true.
bool isTrue(std::string_view value) { return !value.empty() && value != "0" && value != "no"; }

std::string numberText(double number) {
    // Rounded, so that a drawing's text, and with it its place in the cache, is the same on every machine.
    constexpr double kSteps = 100000;
    // Adding 0.0 turns a negative zero, as left by rounding -0.000001, into a plain zero.
    return runtime::toText(std::round(number * kSteps) / kSteps + 0.0);
}

}  // namespace assets
