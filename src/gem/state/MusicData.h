#pragma once

#include <string>

namespace gem {

/// The board's sounds. It has no tune of its own: the host's plays on.
struct MusicData {
    /// The sound of removing a group of this size.
    static void addRemoveGem(int count);
    /// The fanfare of a board that ends with so many gems left, if they are few enough for one.
    static void addGameOver(int gemsLeft);
    static void addEffect(const std::string& name);
};

}  // namespace gem
