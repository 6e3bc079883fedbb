#pragma once

#include <unistd.h>

#include <functional>

#include "runtime/core/Scheduler.h"

namespace support {

/// Steps frames until something outside the game (a server, another program, the sound thread) has brought the
/// condition about. False when it has not within some twenty seconds.
inline bool stepUntil(const std::function<bool()>& condition) {
    for (int waited = 0; waited < 10'000; ++waited) {
        if (condition()) return true;
        runtime::Scheduler::instance().step();
        ::usleep(2000);
    }
    return false;
}

}  // namespace support
