#pragma once

#include <filesystem>
#include <string>

#include "baking/Pictures.h"

namespace assets {

/// Many drawings on one picture, and the XML that says where each is.
struct Atlas {
    Picture picture;
    std::string description;
};

/// Lays out the `region`s of an `atlas` statement.
Atlas composeAtlas(const Statement& atlas, const std::string& name, const std::filesystem::path& artFolder);
/// Lays out the `glyph`s of a `font` statement.
Atlas composeFont(const Statement& font, const std::string& name, double size, const std::filesystem::path& artFolder);

}  // namespace assets
