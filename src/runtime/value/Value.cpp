/*
 * Keeps a tree in one variant and answers reads by the alternative it holds. The conversions lean
 * on toNumber(), but an exact integer goes round it where a double would lose digits. Lookups by
 * key or index that miss return a reference to a shared empty value, so v["a"]["b"] needs no check
 * in between. entry() and push() instead turn the value into the container they need and drop what
 * it held.
 */
#include "runtime/value/Value.h"

#include <cmath>
#include <ostream>

#include "runtime/core/Numbers.h"
#include "runtime/value/Json.h"

namespace runtime {
namespace {

template <class T>
const T& emptyOne() {
    // It lives until the program ends, so a reference to it stays valid after the accessor
    // returns.
    static const T empty;
    return empty;
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool truth) : data_(truth) {}
Value::Value(std::int64_t integer) : data_(integer) {}
Value::Value(double real) : data_(real) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Map map) : data_(std::move(map)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// The argument is a complete value of its own before the old contents go, so v = v["a"] works.
Value& Value::operator=(Value other) noexcept {
    data_ = std::move(other.data_);
    return *this;
}

bool Value::truthy() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return !text->empty();
    // Without this, the not-a-number that toNumber() gives for a container would make it false.
    if (isList() || isMap()) return true;
    const double number = toNumber();
    return number != 0 && !std::isnan(number);
}

double Value::toNumber() const {
    if (const auto* integer = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&data_)) return *real;
    if (const auto* truth = std::get_if<bool>(&data_)) return *truth ? 1 : 0;
    if (const auto* text = std::get_if<std::string>(&data_)) return runtime::toNumber(*text);
    return isNull() ? 0 : std::nan("");
}

std::int64_t Value::toInt64() const {
    const auto* integer = std::get_if<std::int64_t>(&data_);
    return integer ? *integer : runtime::toInt64(toNumber());
}

int Value::toInt() const {
    constexpr double kTwoToThe32 = 4294967296.0;
    // fmod brings a large real into the range of 64 bits without changing its low 32: 4294967301.0
    // leaves 5. 3000000000.0 passes unchanged, and the cast wraps it to -1294967296.
    return static_cast<int>(isInteger() ? toInt64() : runtime::toInt64(std::fmod(toNumber(), kTwoToThe32)));
}

std::string Value::toText() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    if (const auto* real = std::get_if<double>(&data_)) return runtime::toText(*real);
    return isNull() ? "" : toJson(*this);
}

const Value::List& Value::list() const { return isList() ? std::get<List>(data_) : emptyOne<List>(); }

const Value::Map& Value::map() const { return isMap() ? std::get<Map>(data_) : emptyOne<Map>(); }

std::size_t Value::size() const { return isList() ? list().size() : map().size(); }

bool Value::contains(std::string_view key) const { return map().contains(key); }

const Value& Value::operator[](std::string_view key) const {
    const auto found = map().find(key);
    return found == map().end() ? emptyOne<Value>() : found->second;
}

const Value& Value::at(std::size_t index) const { return index < list().size() ? list()[index] : emptyOne<Value>(); }

// Adding further keys leaves the returned reference valid, as map nodes do not move; replacing the
// value's contents ends it.
Value& Value::entry(std::string_view key) {
    if (!isMap()) data_ = Map();
    return std::get<Map>(data_)[std::string(key)];
}

void Value::set(std::string_view key, Value value) { entry(key) = std::move(value); }

void Value::push(Value value) {
    if (!isList()) data_ = List();
    std::get<List>(data_).push_back(std::move(value));
}

bool Value::operator==(const Value& other) const {
    // Two integers are compared exactly, since as doubles 9007199254740993 and 9007199254740992
    // would be equal. A truth is no number, so true differs from 1.
    if (!isNumber() || !other.isNumber() || (isInteger() && other.isInteger())) return data_ == other.data_;
    const double mine = toNumber();
    const double theirs = other.toNumber();
    return mine == theirs || (std::isnan(mine) && std::isnan(theirs));
}

std::ostream& operator<<(std::ostream& stream, const Value& value) { return stream << toJson(value); }

}  // namespace runtime
