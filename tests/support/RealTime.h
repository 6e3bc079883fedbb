#pragma once

#include <unistd.h>

#include <functional>

#include "runtime/core/Scheduler.h"

namespace support {

/// Steps frames until something outside the game (a server, another program, the sound thread) has brought the
/// condition about. False when it has not within some twenty seconds.
inline bool stepUntil(const std::function<bool()>& condition) {
    constexpr int kMostFrames = 10'000;
    constexpr useconds_t kPauseMicroseconds = 2000;
    for (int frames = 0; frames < kMostFrames; ++frames) {
        if (condition()) return true;
        runtime::Scheduler::instance().step();
        ::usleep(kPauseMicroseconds);
    }
    return false;
}

}  // namespace support
