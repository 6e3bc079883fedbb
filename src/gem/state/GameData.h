#pragma once

#include "framework/events/DataProxy.h"
#include "runtime/core/RunScope.h"

namespace gem {

/// The score of the board in play, and the run's best. Nothing of it is saved.
class GameData {
public:
    /// Sent on `myDataProxy` after every change of the score.
    static constexpr char UP_DATA[] = "up_data";
    /// The score factor counts in hundredths, and is never less than one.
    static constexpr int kUnitFactor = 100;
    static constexpr int kTarget = 100000000;

    static GameData& instance() { return runtime::runLong<GameData>(); }

    /// Starts a board's score, with the factor that the host has left in the hand-off slots.
    void onNewGame();
    void setNextLevelScore() { nextLevelScore = kTarget; }
    /// The score stops at the largest int.
    void addScore(int points = 1);
    bool isNextLevel() const { return score >= nextLevelScore; }

    int score = 0;
    int highestScore = 0;
    int level = 1;
    int nextLevelScore = 0;
    /// The host's score factor.
    int w2 = 2 * kUnitFactor;
    framework::DataProxy myDataProxy;
};

}  // namespace gem
