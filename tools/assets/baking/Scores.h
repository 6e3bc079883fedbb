#pragma once

#include <filesystem>

#include "baking/Oven.h"

namespace assets {

/// Orders the Ogg Vorbis file of a score in ABC notation, which lies at `score` under `root`.
std::filesystem::path orderScore(Oven& oven, const std::filesystem::path& root, const std::filesystem::path& score);

}  // namespace assets
