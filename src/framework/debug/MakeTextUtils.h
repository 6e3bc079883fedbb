#pragma once

#include <string_view>

namespace framework {

/// The debug menus' feedback.
struct MakeTextUtils {
    /// Shows the text in the middle of the world, from where it rises for so long and then goes.
    static void addInfoOut(std::string_view text, double seconds = 2);
};

}  // namespace framework
