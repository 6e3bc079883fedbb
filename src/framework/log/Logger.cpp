/*
 * Keeps the lines of info() in memory and numbers them only when the text is asked for; trace
 * messages go straight to the console.
 */
#include "framework/log/Logger.h"

#include "runtime/core/Console.h"
#include "runtime/core/Numbers.h"

namespace framework {

void Logger::traceMsg(std::string_view text) { runtime::Console::trace(text); }

void Logger::info(std::string_view text) {
    ++id;
    data.emplace_back(text);
}

std::string Logger::getLogerString() const { return numberLines(data, ":"); }

// The lines "a" and "b" with ":" give "1:a\r2:b\r"; no lines give an empty text.
std::string numberLines(const std::vector<std::string>& lines, std::string_view separator) {
    std::string text;
    int number = 0;
    for (const std::string& line : lines) text.append(runtime::toText(++number)).append(separator).append(line + '\r');
    return text;
}

}  // namespace framework
