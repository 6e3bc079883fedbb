#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gem/board/GemConfig.h"

namespace gem {

/// A gem as the rules see it.
struct GemState {
    virtual ~GemState() = default;

    /// Takes the gem out of play for good.
    virtual void toRemove() { isRemove = true; }

    /// The colour.
    int type = 0;
    int w = 0;
    int h = 0;
    bool isRemove = false;
};

struct Cell {
    int w = 0;
    int h = 0;

    bool operator==(const Cell&) const = default;
};

/// The rules of the board, without its pictures: groups, removal, falling and the closing of empty columns.
///
/// There is no refill. A column keeps all its gems, the removed ones at the top.
class GemBoard {
public:
    using Gems = std::vector<std::shared_ptr<GemState>>;
    /// Gems of one colour that touch side by side or one above the other.
    using Group = std::vector<Cell>;

    /// Puts a gem on top of a column. The other operations are for a board whose columns are full.
    void addGem(std::shared_ptr<GemState> gem, int w);

    GemState& getGem(int w, int h) const { return *gemArray[w][h]; }
    /// The group of a cell; empty when it is too small to be removed.
    Group getSameGem(int w, int h) const;
    /// The first group that can be removed, column by column; empty when the board is over.
    Group checkBad() const;
    /// The gems still in play, in the order they were added.
    Gems getNoRemoveGem() const;

    /// Removes the gems of the cells and gives them back, top row first. Those above them fall.
    Gems delGems(Group group);
    /// Moves every empty column to the left edge, so that the others close up to the right.
    void checkAllWidth();
    /// Tells each gem which cell it stands in now.
    void renumber();

    const Gems& allGemArray() const { return allGems_; }

private:
    void gather(Cell cell, int type, Group& group) const;
    /// Takes one gem out of play and gives it back.
    std::shared_ptr<GemState> delGem(int w, int h);
    /// Puts a gem that was taken out of its column back on top of it, hidden.
    void checkingMap(const std::shared_ptr<GemState>& gem, int w);
    /// Whether a column has no gem left in play.
    bool checkLeftSpage(int w) const;
    /// Moves a column to the left edge.
    void moveList(int w);

    std::array<Gems, GemConfig::gemWidth> gemArray;
    Gems allGems_;
};

}  // namespace gem
