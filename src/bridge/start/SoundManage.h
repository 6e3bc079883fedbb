#pragma once

#include "runtime/core/RunScope.h"

namespace bridge {

/// Mutes the game while it is away, and brings the volumes back.
class SoundManage {
public:
    /// Mutes (false) or restores (true). Muting twice does not lose the volumes.
    static void changeMusic(bool on = true);
    /// Has the main module's document fade its music out or, unless the player has switched it off, in.
    static void changeMusic2(bool on = true);

private:
    bool muted_ = false;
};

}  // namespace bridge
