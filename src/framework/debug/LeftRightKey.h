#pragma once

#include <functional>
#include <vector>

#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"

namespace framework {

/// Counts the presses on the left and on the right half of the screen.
class PressCounter {
public:
    PressCounter() = default;
    PressCounter(const PressCounter&) = delete;
    PressCounter& operator=(const PressCounter&) = delete;

    /// Counts from 0, and calls back after each press.
    void start(std::function<void()> onPress);
    void stop() { presses_.disconnect(); }
    bool isAt(int leftCount, int rightCount) const { return left == leftCount && right == rightCount; }

private:
    int left = 0;
    int right = 0;
    runtime::Connection presses_;
};

/// Hidden gestures of exactly so many presses on each half of the screen. The first to fire disarms them all.
class LeftRightKey {
public:
    static LeftRightKey& instance() { return runtime::runLong<LeftRightKey>(); }

    /// Arms one more gesture and starts the count afresh.
    void add(std::function<void()> handler, int leftMax = 5, int rightMax = 5);
    void cleanup();

private:
    struct Entry {
        int leftMax;
        int rightMax;
        std::function<void()> backFun;
    };

    void onPress();

    std::vector<Entry> keyList;
    PressCounter counter_;
};

/// A hidden gesture that fires at most once, while its owner keeps it.
class DeBugKeyV1 {
public:
    static constexpr int kPressesOnEachHalf = 5;

    explicit DeBugKeyV1(std::function<void()> backFun);

    void cleanup() { counter_.stop(); }

private:
    PressCounter counter_;
};

}  // namespace framework
