/*
 * Builds font tags by plain concatenation; the rank and enough-or-not helpers only choose which
 * colour to apply.
 */
#include "framework/helpers/TxtColor.h"

namespace framework {

std::string TxtColor::getColorMsg(const Shown& text, std::string_view colour) {
    return "<font color='" + std::string(colour) + "'>" + text.text + "</font>";
}

std::string TxtColor::getSize(const Shown& text, int size) {
    return "<font color='#FFFFFF' size='" + runtime::toText(size) + "'>" + text.text + "</font>";
}

std::string TxtColor::getTopString(const Shown& text, const Shown& rank) {
    // A rank may come as a number or as its digits: 2 and "2" both give cyan.
    const double place = runtime::toNumber(rank.text);
    if (place == 1) return getH(text);
    if (place == 2) return getT(text);
    return place == 3 ? getC(text) : text.text;
}

std::string TxtColor::getNumMaxRG(const Shown& value, double need, double have) {
    // Equality counts as enough: a need of 5 with 5 at hand is green.
    return have >= need ? getG(value) : getR(value);
}

}  // namespace framework
