#pragma once

#include <functional>

#include "runtime/core/Signal.h"

namespace runtime {

/// Calls `finished` every so many milliseconds until it answers true or the connection is dropped, and then destroys
/// it.
Connection pollUntil(double milliseconds, std::function<bool()> finished);

}  // namespace runtime
