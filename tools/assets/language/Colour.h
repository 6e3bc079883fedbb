#pragma once

#include <cstdint>
#include <string>

#include "language/Source.h"

namespace assets {

/// A colour as clip files write it: #RGB, #RRGGBB or #RRGGBBAA.
struct Colour {
    static constexpr std::uint32_t kOpaque = 0xFF;

    static Colour parse(const std::string& text, const Origin& origin);

    /// The colour `share` of the way from this one to the other.
    Colour mixed(Colour other, double share) const;
    std::string text() const;

    std::uint32_t rgb = 0;
    std::uint32_t alpha = kOpaque;
};

}  // namespace assets
