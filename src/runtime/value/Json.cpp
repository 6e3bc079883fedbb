/*
 * Converts between value trees and JSON text. Writing appends to one string by recursion, with
 * texts escaped by nlohmann::json. Reading builds no tree of that library: its parser reports each
 * piece to a builder, which keeps the containers still open on a stack. A finished value goes into
 * the innermost open container, or becomes the root when none is open.
 */
#include "runtime/value/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/core/Numbers.h"

namespace runtime {
namespace {

using Json = nlohmann::json;

void appendText(std::string& json, const std::string& text) {
    // The replace handler puts U+FFFD for ill-formed UTF-8, where the default one would throw.
    json += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void append(std::string& json, const Value& value) {
    const char* separator = "";
    if (value.isList()) {
        json += '[';
        for (const auto& item : value.list()) {
            // The first exchange yields the empty text and each later one a comma, so none comes
            // before the first entry.
            json += std::exchange(separator, ",");
            append(json, item);
        }
        json += ']';
    } else if (value.isMap()) {
        json += '{';
        for (const auto& [key, item] : value.map()) {
            json += std::exchange(separator, ",");
            appendText(json, key);
            json += ':';
            append(json, item);
        }
        json += '}';
    } else if (value.isText()) {
        appendText(json, value.toText());
    } else if (value.isBool()) {
        json += value.truthy() ? "true" : "false";
    } else if (value.isInteger()) {
        json += toText(value.toInt64());
    } else {
        json += value.isNumber() && std::isfinite(value.toNumber()) ? toText(value.toNumber()) : "null";
    }
}

/// Builds a tree from the parser's reports, whose names the parser fixes.
class TreeBuilder {
public:
    bool null() { return add({}); }
    bool boolean(bool truth) { return add(truth); }
    bool number_integer(std::int64_t number) { return add(number); }
    bool number_unsigned(std::uint64_t number) {
        // 9223372036854775808 is one more than the signed range holds, so it becomes a double.
        return std::in_range<std::int64_t>(number) ? add(number) : add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) { return add(number); }
    bool string(std::string& text) { return add(std::move(text)); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return begin(Value::Map()); }
    bool start_array(std::size_t) { return begin(Value::List()); }
    bool end_object() { return end(); }
    bool end_array() { return end(); }
    bool key(std::string& text) {
        // The key waits beside its map until its value is complete. A map nested in that value has
        // its own stack entry, so its keys do not overwrite this one.
        open_.back().key = std::move(text);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

    Value root;

private:
    struct OpenContainer {
        Value container;
        std::string key;
    };

    bool begin(Value container) {
        open_.push_back({std::move(container), {}});
        // False makes the parser stop, so parseJson() gives nothing once more than kMaxDepth
        // containers are open.
        return open_.size() <= Value::kMaxDepth;
    }

    bool end() {
        // The container is taken off the stack before add() looks at the top, which is then its
        // parent. In [1,{"a":2}] the map gets its 2 first, then is pushed whole to the list.
        Value finished = std::move(open_.back().container);
        open_.pop_back();
        return add(std::move(finished));
    }

    bool add(Value value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (auto& [container, key] = open_.back(); container.isMap()) {
            container.set(key, std::move(value));
        } else {
            container.push(std::move(value));
        }
        return true;
    }

    std::vector<OpenContainer> open_;
};

}  // namespace

std::string toJson(const Value& value) {
    std::string json;
    append(json, value);
    return json;
}

std::optional<Value> parseJson(std::string_view text) {
    TreeBuilder builder;
    // Text left over after the value counts as an error too, and a false from the builder ends the
    // parse without an exception.
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

}  // namespace runtime
