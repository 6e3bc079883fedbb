#pragma once

#include <concepts>
#include <string>
#include <vector>

namespace framework {

/// Money texts and small number functions.
class NumberTool {
public:
    /// An amount in 亿 and 万 ("1亿2345万6789"), or in plain digits in the English build. Type 1 drops what lies below
    /// a 万 part. A negative amount has no Chinese text.
    static std::string getNumToWString(double value, int type = 0);
    template <std::integral Integer>
    static std::string getNumToWString(Integer value, int type = 0) {
        return getNumToWString(static_cast<double>(value), type);
    }

    /// Multiplies by `rate`, `times` times over, cutting to an integer each time.
    static int getNumberRateValue(int value, int times, double rate);
    /// How many times `step` can be taken from `amount`, at most 10.
    static int getBS(int amount, int step);
    /// A real in [low, high).
    static double randomValue(double low = 0, double high = 10);
    /// randomValue(low, high + add) of a pair [low, high]; not-a-number when the pair lacks an end.
    static double randomValueArray(const std::vector<double>& pair, double add = 0);
    static double randomValueArray(const std::vector<std::string>& pair, double add = 0);
};

}  // namespace framework
