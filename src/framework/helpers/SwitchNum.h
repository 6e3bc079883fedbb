#pragma once

#include "framework/helpers/ArrayTool.h"
#include "framework/helpers/NumberTool.h"

namespace framework {

/// The random lists and numbers of ArrayTool and NumberTool, under the name that the gem game knows them by.
class SwitchNum : ArrayTool, NumberTool {
public:
    using ArrayTool::getRandomArr;
    using ArrayTool::getRandomNum;
    using ArrayTool::getTwoNum;
    using ArrayTool::setRandomArr;
    using NumberTool::randomValue;

    static double randomArray2(const std::vector<double>& pair) { return randomValueArray(pair); }
};

}  // namespace framework
