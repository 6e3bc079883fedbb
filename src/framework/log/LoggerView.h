#pragma once

#include "framework/views/TextView.h"

namespace framework {

/// A full-screen text with a close button.
class LoggerView : public TextView {
public:
    /// Shows the HTML text, or without one the log.
    explicit LoggerView(std::optional<std::string_view> text = std::nullopt);

    void onClick() { removeAllChild(); }
};

}  // namespace framework
