#pragma once

#include <string_view>

#include "runtime/core/RunScope.h"
#include "runtime/display/Button.h"
#include "runtime/text/TextStyle.h"

namespace framework {

/// A plain self-drawn button, named by its label.
class TestButton : public runtime::Button {
public:
    struct Settings {
        /// When false, debug rows get no buttons.
        bool show = true;
    };
    static Settings& settings() { return runtime::runLong<Settings>(); }

    /// Small enough for rows to stand 20 pixels apart.
    static runtime::TextStyle textStyle() { return {.size = 13, .lineHeight = 1.15}; }

    explicit TestButton(std::string_view label = "button");
};

}  // namespace framework
