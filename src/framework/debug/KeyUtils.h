#pragma once

#include <string>

namespace framework {

/// Makes random keys.
struct KeyUtils {
    /// Each character is, with equal chance, a lower-case letter or a digit.
    static std::string getNumberStringKey(int length);
};

}  // namespace framework
