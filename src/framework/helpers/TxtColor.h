#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "runtime/core/Numbers.h"

namespace framework {

/// Wraps texts in the font tags that text fields understand. Nothing is escaped, so the results nest.
class TxtColor {
public:
    /// A text, or a number that is shown as its digits.
    struct Shown {
        Shown(std::string characters) : text(std::move(characters)) {}
        Shown(std::string_view characters) : text(characters) {}
        Shown(const char* characters) : text(characters) {}
        Shown(double number) : text(runtime::toText(number)) {}
        template <std::integral Integer>
        Shown(Integer number) : text(runtime::toText(number)) {}

        std::string text;
    };

    static std::string getW(const Shown& text) { return getColorMsg(text, "#FFFFFF"); }    // white
    static std::string getHZ(const Shown& text) { return getColorMsg(text, "#000000"); }   // black
    static std::string getR(const Shown& text) { return getColorMsg(text, "#FF0000"); }    // red
    static std::string getH(const Shown& text) { return getColorMsg(text, "#FFFF00"); }    // yellow
    static std::string getHUI(const Shown& text) { return getColorMsg(text, "#C0C0C0"); }  // silver
    static std::string getG(const Shown& text) { return getColorMsg(text, "#00FF00"); }    // green
    static std::string getB(const Shown& text) { return getColorMsg(text, "#0000FF"); }    // blue
    static std::string getC(const Shown& text) { return getColorMsg(text, "#F49A02"); }    // orange
    static std::string getT(const Shown& text) { return getColorMsg(text, "#00FFFF"); }    // cyan
    static std::string getZ(const Shown& text) { return getColorMsg(text, "#B90000"); }    // dark red
    static std::string getHS(const Shown& text) { return getColorMsg(text, "#808080"); }   // grey
    static std::string getZS(const Shown& text) { return getColorMsg(text, "#D200FF"); }   // purple

    static std::string getColorMsg(const Shown& text, std::string_view colour);
    /// White text of that size.
    static std::string getSize(const Shown& text, int size = 12);
    /// A separator line.
    static std::string getLine() { return "--------------\r"; }
    /// Ranks 1 to 3 in yellow, cyan and orange; others unchanged.
    static std::string getTopString(const Shown& text, const Shown& rank);
    /// Green when there is enough, else red.
    static std::string getNumMaxRG(const Shown& value, double need, double have);
};

}  // namespace framework
