/*
 * Turns amounts into short texts and does small scaling, counting and random picks. No state is
 * kept between calls. Both pair overloads end in randomValue(), the text one after turning its
 * pieces into numbers.
 */
#include "framework/helpers/NumberTool.h"

#include <algorithm>
#include <cmath>

#include "framework/settings/Switches.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"

namespace framework {

using runtime::toText;

std::string NumberTool::getNumToWString(double value, int type) {
    constexpr double kYi = 100'000'000;
    constexpr double kWan = 10'000;
    constexpr int kWholeWan = 1;
    // Zero leaves here because the steps below add no part for it and would give an empty text.
    if (value == 0 || Switches::instance().isEnglish()) return toText(value);

    std::string text;
    if (value >= kYi) {
        text += toText(std::trunc(value / kYi)) + "亿";
        value = std::fmod(value, kYi);
    }
    if (value >= kWan) {
        text += toText(std::trunc(value / kWan)) + "万";
        // Type 1 drops the rest only where there is a 万 part: 12345 gives "1万", but 100005000
        // gives "1亿5000".
        value = type == kWholeWan ? 0 : std::fmod(value, kWan);
    }
    return value > 0 ? text + toText(std::trunc(value)) : text;
}

int NumberTool::getNumberRateValue(int value, int times, double rate) {
    // Cutting in each round changes the result: 5 at rate 1.5 goes to 7 and then 10, while 5 *
    // 2.25 would give 11.
    for (; times > 0; --times) value = runtime::toInt(value * rate);
    return value;
}

int NumberTool::getBS(int amount, int step) {
    constexpr int kMost = 10;
    if (amount < step) return 0;
    // A step of 0 or less gives the full 10, which also avoids a division by zero.
    return step > 0 ? std::min(amount / step, kMost) : kMost;
}

double NumberTool::randomValue(double low, double high) { return runtime::randomBetween(low, high); }

double NumberTool::randomValueArray(const std::vector<double>& pair, double add) {
    const auto end = [&](std::size_t index) { return index < pair.size() ? pair[index] : std::nan(""); };
    return randomValue(end(0), end(1) + add);
}

double NumberTool::randomValueArray(const std::vector<std::string>& pair, double add) {
    std::vector<double> ends;
    ends.reserve(pair.size());
    for (const std::string& piece : pair) ends.push_back(runtime::toNumber(piece));
    return randomValueArray(ends, add);
}

}  // namespace framework
