#pragma once

#include <filesystem>
#include <string>

namespace assets {

/// Draws one emoji in colour to a PNG file. Throws std::runtime_error when the text is not one emoji of the font.
void drawEmoji(std::string emoji, const std::filesystem::path& png);

}  // namespace assets
