/*
 * Gives the listeners each line as a string of its own; an error that nobody listens for is
 * printed instead.
 */
#include "runtime/core/Console.h"

#include <cstdio>

namespace runtime {

void Console::trace(std::string_view line) { instance().traced.emit(std::string(line)); }

void Console::error(std::string_view line) {
    const std::string text(line);
    if (instance().failed.empty()) std::fprintf(stderr, "zhiyu: %s\n", text.c_str());
    instance().failed.emit(text);
}

}  // namespace runtime
