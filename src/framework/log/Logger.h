#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/RunScope.h"

namespace framework {

/// The in-memory log that the log view shows. It keeps what info() receives and nothing else.
class Logger {
public:
    static Logger& instance() { return runtime::runLong<Logger>(); }

    /// Announces a start-up milestone. Like debug() and error() it only reaches the developer's trace output.
    static void traceMsg(std::string_view text);
    void debug(std::string_view text) const { traceMsg(text); }
    void error(std::string_view text) const { traceMsg(text); }

    void info(std::string_view text);
    /// Every line as "<number>:<line>\r", counted from 1.
    std::string getLogerString() const;

    /// The number of lines logged.
    int id = 0;
    std::vector<std::string> data;
};

/// Joins lines as "<number><separator><line>\r", counted from 1.
std::string numberLines(const std::vector<std::string>& lines, std::string_view separator);

}  // namespace framework
