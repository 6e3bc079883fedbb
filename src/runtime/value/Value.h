#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace runtime {

/// A plain value tree: nothing, a truth, a number, a text, a list, or a map with text keys. Copies share nothing.
/// A sparse list is a map whose keys are its indices in decimal.
///
/// Reading never fails: a key, index or container that is not there reads as an empty value or an empty container.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    /// The decoders refuse trees that nest deeper than this.
    static constexpr int kMaxDepth = 64;

    Value();
    Value(std::nullptr_t);
    Value(bool truth);
    Value(std::int64_t integer);
    template <std::integral Integer>
    Value(Integer integer) : Value(static_cast<std::int64_t>(integer)) {}
    Value(double real);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(List list);
    Value(Map map);
    /// A pointer is no truth.
    Value(const void*) = delete;

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    /// True for a number that is held as an exact 64-bit integer.
    bool isInteger() const { return std::holds_alternative<std::int64_t>(data_); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(data_); }
    bool isText() const { return std::holds_alternative<std::string>(data_); }
    bool isList() const { return std::holds_alternative<List>(data_); }
    bool isMap() const { return std::holds_alternative<Map>(data_); }

    /// False for nothing, false, 0, not-a-number and the empty text; true for everything else.
    bool truthy() const;
    /// A text is read as a decimal number; nothing is 0, and a list or map is not-a-number.
    double toNumber() const;
    /// The number cut toward zero; 0 for what is no number.
    std::int64_t toInt64() const;
    /// The same, wrapped to 32 bits.
    int toInt() const;
    /// A text itself, a number's digits, "true" or "false", "" for nothing, and JSON for a list or map.
    std::string toText() const;

    const List& list() const;
    const Map& map() const;
    /// The entries of a list or map; 0 for anything else.
    std::size_t size() const;
    bool contains(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    const Value& at(std::size_t index) const;

    /// The entry under `key`, for changing; it is added when missing, and anything but a map becomes an empty map
    /// first.
    Value& entry(std::string_view key);
    void set(std::string_view key, Value value);
    /// Appends; anything but a list becomes an empty list first.
    void push(Value value);

    /// Numbers are equal by value however they are held, and not-a-number equals itself.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> data_;
};

/// Writes the value's JSON text.
std::ostream& operator<<(std::ostream& stream, const Value& value);

}  // namespace runtime
