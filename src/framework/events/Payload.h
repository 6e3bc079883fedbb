#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace framework {

/// What an event carries besides its name: nothing, a flag, a number, a text or any copyable object.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}

    /// Every number is kept as a double and every text as a std::string.
    template <class T>
    requires(!std::is_same_v<T, Payload>) Payload(T value) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            const auto number = static_cast<double>(value);
            counts_ = number < 0 || number > 0;
            value_ = number;
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            counts_ = !std::string_view(value).empty();
            value_ = std::string(std::move(value));
        } else {
            if constexpr (std::is_constructible_v<bool, const T&>) {
                counts_ = static_cast<bool>(value);
            } else {
                counts_ = true;
            }
            value_ = std::move(value);
        }
    }

    /// False for nothing, a null pointer, false, 0, not-a-number and the empty text.
    explicit operator bool() const { return counts_; }

    /// The object, when it is exactly a T.
    template <class T>
    const T* as() const {
        return std::any_cast<T>(&value_);
    }
    /// The number, or 0 when it is none.
    double number() const { return as<double>() ? *as<double>() : 0; }
    /// The text, or "" when it is none.
    std::string text() const { return as<std::string>() ? *as<std::string>() : std::string(); }

private:
    std::any value_;
    bool counts_ = false;
};

}  // namespace framework
