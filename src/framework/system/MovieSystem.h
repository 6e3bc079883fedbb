#pragma once

#include <string>

namespace runtime {
class DisplayObject;
class Value;
}  // namespace runtime

namespace framework {

/// The clipboard, the render quality, a screen report for the debug log, and quitting.
class MovieSystem {
public:
    static void copyString(const std::string& text);
    static std::string getCopyString();
    /// Puts the value's JSON text on the clipboard.
    static void copyObject(const runtime::Value& value);
    /// 1 best, 2 high, 3 low, 4 medium; anything else changes nothing.
    static void setQuality(runtime::DisplayObject& container, int quality = 1);
    /// Shows the sizes of the screen, the stage and the world in a new log view.
    static void addScreenWidthInfo();
    /// Asks to quit, and sends "kick_exit_game".
    static void onExit();
};

}  // namespace framework
