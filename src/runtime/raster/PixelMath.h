#pragma once

#include <algorithm>
#include <cstdint>

#include "runtime/core/Numbers.h"
#include "runtime/display/Geometry.h"

/// Arithmetic on the premultiplied 0xAARRGGBB values of Pixels. A level is a share on the scale of 0 to 255.
namespace runtime::pixel {

using Value = std::uint32_t;

constexpr Value kOpaque = 0xFF000000;

constexpr Value alpha(Value value) { return value >> 24; }
constexpr Value red(Value value) { return (value >> 16) & 0xFF; }
constexpr Value green(Value value) { return (value >> 8) & 0xFF; }
constexpr Value blue(Value value) { return value & 0xFF; }
constexpr Value packed(Value a, Value r, Value g, Value b) { return a << 24 | r << 16 | g << 8 | b; }

/// The nearest channel value.
constexpr Value channel(double real) { return static_cast<Value>(std::clamp(toInt(real + 0.5), 0, 255)); }
constexpr Value level(double share) { return channel(share * 255); }

/// Every channel times level / 255, rounded; two channels are worked on at once.
constexpr Value scaled(Value value, Value level) {
    constexpr Value kPair = 0x00FF00FF;
    constexpr Value kHalf = 0x00800080;
    const Value low = (value & kPair) * level + kHalf;
    const Value high = ((value >> 8) & kPair) * level + kHalf;
    return (((low + ((low >> 8) & kPair)) >> 8) & kPair) | ((high + ((high >> 8) & kPair)) & ~kPair);
}

constexpr Value mixed(Value from, Value to, Value level) { return scaled(from, 255 - level) + scaled(to, level); }
constexpr Value over(Value top, Value bottom) { return top + scaled(bottom, 255 - alpha(top)); }
constexpr Value of(Rgb color, double opacity) { return scaled(kOpaque | color, level(opacity)); }

/// Applies a function of two channel values to each of the four channels.
template <class Combine>
constexpr Value channelwise(Value x, Value y, Combine combine) {
    return packed(combine(alpha(x), alpha(y)), combine(red(x), red(y)), combine(green(x), green(y)),
                  combine(blue(x), blue(y)));
}

constexpr Value multiplied(Value x, Value y) {
    return channelwise(x, y, [](Value a, Value b) { return (a * b + 127) / 255; });
}

constexpr Value premultiplied(Value straight) {
    return alpha(straight) == 255 ? straight : scaled(kOpaque | straight, alpha(straight));
}

constexpr Value straight(Value value) {
    const Value a = alpha(value);
    if (a == 255 || a == 0) return value;
    const auto divided = [a](Value c) { return std::min<Value>(255, (c * 255 + a / 2) / a); };
    return packed(a, divided(red(value)), divided(green(value)), divided(blue(value)));
}

}  // namespace runtime::pixel
