/*
 * Parses the settings text, which is compiled into the program, into a map when the instance is
 * constructed. Lookups and replacements at run time work on that same map.
 */
#include "framework/settings/BuildSettings.h"

#include "framework/helpers/StringTool.h"
#include "runtime/core/Console.h"

namespace framework {
namespace {

// The included file has to hold string literals and no semicolon, since it is the initializer
// itself.
constexpr std::string_view kSettingsFile =
#include "settings.inc"
    ;

}  // namespace

BuildSettings::BuildSettings() {
    for (const std::string& text : StringTool::split(kSettingsFile, "\n")) {
        const std::string_view line = StringTool::trim(text);
        // A '#' starts a comment only at the front of a line; after a value it is part of the
        // value.
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            runtime::Console::error("settings.ini: no \"=\" in the line " + text);
        } else {
            // Only the first '=' divides: "a = b=c" gives the key "a" and the value "b=c". A
            // repeated key keeps its last value.
            values_[std::string(StringTool::trim(line.substr(0, equals)))] = StringTool::trim(line.substr(equals + 1));
        }
    }
}

std::string BuildSettings::get(std::string_view key) {
    const auto& values = instance().values_;
    const auto found = values.find(key);
    if (found != values.end()) return found->second;
    runtime::Console::error("settings.ini has no key " + std::string(key));
    return {};
}

void BuildSettings::set(std::string_view key, std::string value) {
    instance().values_[std::string(key)] = std::move(value);
}

}  // namespace framework
