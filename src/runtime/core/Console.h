#pragma once

#include <string>
#include <string_view>

#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"

namespace runtime {

/// Developer output. Errors go to standard error unless someone listens for them; trace lines only go to listeners.
class Console {
public:
    static Console& instance() { return runLong<Console>(); }

    static void trace(std::string_view line);
    /// Reports a fault of the program or its files. The game runs on; a test that meets one fails.
    static void error(std::string_view line);

    Signal<const std::string&> traced;
    Signal<const std::string&> failed;
};

}  // namespace runtime
