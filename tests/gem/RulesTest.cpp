/*
 * Checks the rules of the gem game without a stage: groups, falling, the end of a board and the
 * points. Boards are written and read back as rows of text, with the top row first and a dot for a
 * removed gem, so that a case looks like the board. The points are plain functions of the factor
 * or score and a count, and the last test covers the state that takes the factor from the host and
 * keeps the scores.
 */
#include <gmock/gmock.h>

#include <limits>
#include <string>

#include "bridge/platform/PlatformAttribute.h"
#include "gem/board/GemBoard.h"
#include "gem/state/GameData.h"
#include "gem/state/Scoring.h"
#include "tests/support/RunTest.h"

namespace {

using namespace gem;
using testing::ElementsAre;
using testing::IsEmpty;
using Rows = std::vector<std::string>;

constexpr int kLargest = std::numeric_limits<int>::max();

/// A board whose bottom rows are given: a digit is a colour, and everything else has been removed.
GemBoard boardOf(Rows rows) {
    // Fills up with empty rows at the top. At most gemHeight rows may be given, because the
    // difference is unsigned, and each needs a character for every column.
    rows.insert(rows.begin(), GemConfig::gemHeight - rows.size(), "..........");
    GemBoard board;
    for (int w = 0; w < GemConfig::gemWidth; ++w) {
        // Goes from the bottom up, because addGem is told only the column: the order of the calls
        // decides the height.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            const auto gem = std::make_shared<GemState>();
            gem->isRemove = (*row)[w] == '.';
            // A removed gem still carries colour 1, so a rule that forgot to look at isRemove
            // would join it to the ones beside it.
            gem->type = gem->isRemove ? 1 : (*row)[w] - '0';
            board.addGem(gem, w);
        }
    }
    return board;
}

Rows rowsOf(const GemBoard& board) {
    Rows rows;
    for (int h = 0; h < GemConfig::gemHeight; ++h) {
        std::string row;
        for (int w = 0; w < GemConfig::gemWidth; ++w) {
            const GemState& gem = board.getGem(w, h);
            row += gem.isRemove ? '.' : static_cast<char>('0' + gem.type);
        }
        // Empty rows are dropped only above the first gem, so the last row is always the floor and
        // a cleared board gives no rows at all.
        if (!rows.empty() || row != "..........") rows.push_back(row);
    }
    return rows;
}

TEST(GemRules, AGroupJoinsNeighboursButNotDiagonalsOrRemovedGems) {
    const GemBoard board = boardOf({".......2.1",  //
                                    "......1213",  //
                                    "....412221"});
    // The touched gem comes first, then those above and below, then the ones reached through them.
    EXPECT_THAT(board.getSameGem(7, 8), ElementsAre(Cell{7, 8}, Cell{7, 7}, Cell{7, 9}, Cell{6, 9}, Cell{8, 9}));
    // (6, 8) touches colour 1 only diagonally and through the removed gem above it. A group of one
    // is reported as empty, and so is a touch on a removed gem such as (0, 0).
    for (const Cell lone : {Cell{6, 8}, {8, 8}, {9, 7}, {9, 9}, {0, 0}}) {
        EXPECT_THAT(board.getSameGem(lone.w, lone.h), IsEmpty()) << lone.w << "," << lone.h;
    }
}

TEST(GemRules, GemsFallIntoTheGapsAndEmptyColumnsCloseToTheRight) {
    struct Case {
        Rows before;
        Cell tapped;
        Rows after;
    };
    // In turn: gems drop within two columns; an emptied last column pulls the others to the right;
    // an emptied first column moves nothing; and two gaps close at once, with the 2 that stood on
    // the group falling to the floor and staying between its neighbours.
    const Case cases[] = {
        {{"........34", "........11", "........21", "........11", "........43"},
         {9, 7},
         {"........3.", "........24", "........43"}},
        {{".........1", "2342342341"}, {9, 9}, {".234234234"}},
        {{"1.........", "1234234234"}, {0, 8}, {".234234234"}},
        {{"....2.....", "2341113423"}, {4, 9}, {"..23423423"}},
    };
    for (const auto& [before, tapped, after] : cases) {
        GemBoard board = boardOf(before);
        const GemBoard::Group group = board.getSameGem(tapped.w, tapped.h);
        // Counted before the removal, to show that falling and closing up neither lose nor double
        // a gem.
        const std::size_t left = board.getNoRemoveGem().size() - group.size();
        board.delGems(group);
        board.checkAllWidth();
        EXPECT_EQ(rowsOf(board), after);
        EXPECT_EQ(board.getNoRemoveGem().size(), left);
    }
}

TEST(GemRules, TheBoardIsOverWhenOnlyLoneGemsAreLeft) {
    EXPECT_THAT(boardOf({"1212121212", "2121212121"}).checkBad(), IsEmpty());
    EXPECT_THAT(boardOf({}).checkBad(), IsEmpty());
    // The result is a group that can still be taken, here the two gems of colour 3 in the last
    // column; an empty result means the board is over.
    EXPECT_THAT(boardOf({"1212121213", "2121212123"}).checkBad(), ElementsAre(Cell{9, 8}, Cell{9, 9}));
}

TEST(GemRules, LargerGroupsEarnMoreForEachGem) {
    // A gem's worth is cut to a whole number before it is multiplied: at 100, eleven gems earn 1
    // each and twelve earn 2 each. Results beyond the range of int stop at its largest value.
    const int cases[][3] = {
        {100, 2, 2},   {199, 3, 3},   {100, 11, 11},   {100, 12, 24},  {100, 50, 250},           {100, 100, 1000},
        {1000, 3, 33}, {1000, 5, 65}, {1000, 12, 240}, {4500, 6, 372}, {kLargest, 100, kLargest}};
    for (const auto& [w2, count, points] : cases) EXPECT_EQ(groupScore(w2, count), points) << w2 << " x " << count;
}

TEST(GemRules, FewGemsLeftMultiplyTheScore) {
    // None left pays five times, one 2.5, two 2 and three 1.5 times the score; from four on it is
    // unchanged. Halves are cut, so 7 × 2.5 = 17.5 pays 17.
    const int cases[][3] = {{120, 0, 600},
                            {7, 1, 17},
                            {120, 2, 240},
                            {7, 3, 10},
                            {120, 4, 120},
                            {120, 10, 120},
                            {kLargest / 2, 0, kLargest}};
    for (const auto& [score, left, paid] : cases) EXPECT_EQ(finalScore(score, left), paid) << left << " left";
}

using GemScore = support::RunTest;

TEST_F(GemScore, TakesTheHostsFactorKeepsTheBestAndNeverWraps) {
    GameData& state = GameData::instance();
    state.onNewGame();
    EXPECT_EQ(state.w2, 100);
    // A factor below the allowed range falls back to 100, a fraction is cut, and one too large for
    // int becomes the largest int instead of wrapping.
    for (const auto& [given, taken] : {std::pair{-5.0, 100}, {4500.9, 4500}, {6e9, kLargest}}) {
        bridge::PlatformAttribute::instance().allData.set("w2", given);
        state.onNewGame();
        EXPECT_EQ(state.w2, taken);
    }
    // The second addition would pass the largest int, so the score stops there. A new game clears
    // the score but not the best one.
    state.addScore(kLargest - 1);
    state.addScore(5);
    EXPECT_EQ(state.score, kLargest);
    state.onNewGame();
    state.addScore(3);
    EXPECT_EQ(state.score, 3);
    EXPECT_EQ(state.highestScore, kLargest);
}

}  // namespace
