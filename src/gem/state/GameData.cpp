/*
 * Keeps the score and tells listeners of each change; a new game resets all but the best score.
 */
#include "gem/state/GameData.h"

#include <algorithm>

#include "bridge/platform/PlatformAttribute.h"
#include "runtime/core/Numbers.h"

namespace gem {

void GameData::onNewGame() {
    using bridge::PlatformAttribute;
    nextLevelScore = 0;
    score = 0;
    level = 1;
    const double hostFactor = PlatformAttribute::instance().allData[PlatformAttribute::kScoreFactor].toNumber();
    // A factor of 250 is kept, while 40 is raised to 100.
    w2 = std::max(kUnitFactor, runtime::toInt(hostFactor));
}

void GameData::addScore(int points) {
    // Added as doubles, so the sum cannot overflow before toInt() limits it.
    score = runtime::toInt(static_cast<double>(score) + points);
    highestScore = std::max(highestScore, score);
    // Sent last, because listeners read both scores.
    myDataProxy.sendEvent(UP_DATA);
}

}  // namespace gem
