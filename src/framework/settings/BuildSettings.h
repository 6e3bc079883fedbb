#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/core/RunScope.h"

namespace framework {

/// The values that belong to a build (addresses, ids, keys), from content/settings.ini, which is embedded when
/// building.
class BuildSettings {
public:
    static BuildSettings& instance() { return runtime::runLong<BuildSettings>(); }
    BuildSettings();

    /// A key that the file lacks is an error on the console, and reads as the empty text.
    static std::string get(std::string_view key);
    /// Replaces a value for this run.
    static void set(std::string_view key, std::string value);

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace framework
