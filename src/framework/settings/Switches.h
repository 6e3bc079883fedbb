#pragma once

#include <string>

#include "runtime/core/RunScope.h"

namespace framework {

/// The switches that the framework reads and the layers above it set.
struct Switches {
    static constexpr const char* kChinese = "CN";
    static constexpr const char* kEnglish = "EN";
    static constexpr const char* kAndroid = "and";
    static constexpr const char* kIos = "ios";
    /// The author whose games brighten a hovered button instead of moving it.
    static constexpr const char* kBrighteningAuthor = "z_z";

    static Switches& instance() { return runtime::runLong<Switches>(); }

    bool isEnglish() const { return language == kEnglish; }

    std::string language = kChinese;
    std::string platform = kAndroid;
    /// The key of the store that this build is for.
    std::string store = "pc";
    std::string author = "TOQ";
};

/// The framework's debug switch: the debug bars and input fields are built only while it is on.
struct TSystemConfig {
    static TSystemConfig& instance() { return runtime::runLong<TSystemConfig>(); }

    bool deBug = false;
};

}  // namespace framework
