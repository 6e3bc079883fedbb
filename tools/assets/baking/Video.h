#pragma once

#include <filesystem>
#include <vector>

#include "baking/Oven.h"

namespace assets {

/// A film made of baked pictures that fade in, glide to their places and fade out. Times are in seconds.
struct Video {
    struct Layer {
        std::filesystem::path picture;
        double x = 0, y = 0;
        double from = 0, to = 0, fade = 0;
        /// It starts this far from its place, and slows to a stop there after `glide`.
        double dx = 0, dy = 0, glide = 1;
    };

    double seconds = 0;
    std::vector<Layer> layers;
    /// Empty for a silent film.
    std::filesystem::path sound;
};

/// Orders its MP4 file, of the screen's shape. The pictures and the sound must have been baked.
std::filesystem::path orderVideo(Oven& oven, const Video& video, const Origin& origin);

}  // namespace assets
