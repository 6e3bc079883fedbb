#include "gem/state/Scoring.h"

#include <array>
#include <utility>

#include "gem/state/GameData.h"
#include "runtime/core/Numbers.h"

namespace gem {

using runtime::toInt;

// Each gem beyond two makes every gem a tenth dearer. The product is cut as a double gives it: 45 x 1.4 comes to 62.
int groupScore(int w2, int count) {
    constexpr int kPlainGroup = 2;
    /// So many gems beyond the plain group double the value of each.
    constexpr double kExtraGemsToDouble = 10;
    const int factor = w2 / GameData::kUnitFactor;
    const double perGem = toInt(factor * (1 + (count - kPlainGroup) / kExtraGemsToDouble));
    return toInt(perGem * count);
}

int finalScore(int boardScore, int gemsLeft) {
    constexpr std::array kBonusByGemsLeft{5.0, 2.5, 2.0, 1.5};
    return std::cmp_less(gemsLeft, kBonusByGemsLeft.size()) ? toInt(boardScore * kBonusByGemsLeft[gemsLeft])
                                                            : boardScore;
}

}  // namespace gem
