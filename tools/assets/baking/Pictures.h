#pragma once

#include <filesystem>
#include <string>

#include "baking/Oven.h"

namespace assets {

/// Pixels to a design pixel in everything baked, unless a drawing says otherwise.
constexpr int kDensity = 2;

/// An image address that starts like this and goes on with an emoji stands for that emoji's picture.
constexpr std::string_view kEmojiAddress = "emoji:";

/// SVG markup that is drawn in design pixels, from (0, 0) to (width, height) and `bleed` beyond.
struct Picture {
    std::string markup;
    double width = 0;
    double height = 0;
    double bleed = 0;
    int density = kDensity;
};

/// Orders its PNG.
std::filesystem::path orderPicture(Oven& oven, const Picture& picture, const Origin& origin);

}  // namespace assets
