#pragma once

#include <array>

#include "runtime/core/RunScope.h"
#include "runtime/display/Geometry.h"

namespace gem {

/// The board's measures. Throughout the module `w` is a column, from the left, and `h` a row, from the top.
struct GemConfig {
    /// Columns and rows.
    static constexpr int gemWidth = 10;
    static constexpr int gemHeight = 10;
    /// The size of a cell.
    static constexpr double gemW = 42;
    static constexpr double gemH = 42;
    /// The centre of cell (0, 0).
    static constexpr runtime::Point gemXYPoint{50, 230};
    /// The smallest group that can be removed.
    static constexpr int removeNum = 2;
    /// The first `gemTypeNum` of these colours are in play.
    static constexpr std::array gemTypeNumArray{1, 2, 3, 4, 5};
    static constexpr int gemTypeNum = 4;
    /// The set of pictures: colour c is the clip "Gem<style>ID<c>".
    static constexpr int gemStyle = 4;

    static constexpr double getGemX(int w) { return gemW * w + gemXYPoint.x; }
    static constexpr double getGemY(int h) { return gemH * h + gemXYPoint.y; }

    static GemConfig& instance() { return runtime::runLong<GemConfig>(); }

    static constexpr int kFallEffect = 0;
    static constexpr int kFirstDropEffect = 4;
    /// Which of GemFrame's easings the next re-layout uses.
    int downEffect = kFallEffect;
};

}  // namespace gem
