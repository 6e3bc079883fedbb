/*
 * Builds a string one random character at a time; a length of 0 or less gives an empty one.
 */
#include "framework/debug/KeyUtils.h"

#include "runtime/core/Random.h"

namespace framework {

std::string KeyUtils::getNumberStringKey(int length) {
    std::string key;
    for (int i = 0; i < length; ++i) {
        // The kind is drawn first, so a given digit comes up 1 time in 20 and a given letter 1
        // time in 52.
        const bool isLetter = runtime::randomReal() < 0.5;
        key += static_cast<char>(isLetter ? 'a' + runtime::randomBelow(26) : '0' + runtime::randomBelow(10));
    }
    return key;
}

}  // namespace framework
