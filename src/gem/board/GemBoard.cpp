/*
 * Finds groups by flood fill and removes them by reordering the columns. Each column is a list
 * with its top gem at index 0, and a removed gem goes back in at the top, so the length stays the
 * same and the gems above its old place fall by one row. Call delGems, then checkAllWidth, then
 * renumber; until the last, the gems' own w and h are out of date.
 */
#include "gem/board/GemBoard.h"

#include <algorithm>

namespace gem {
namespace {

bool inPlay(const std::shared_ptr<GemState>& gem) { return !gem->isRemove; }

bool onBoard(Cell cell) {
    return cell.w >= 0 && cell.w < GemConfig::gemWidth && cell.h >= 0 && cell.h < GemConfig::gemHeight;
}

}  // namespace

void GemBoard::addGem(std::shared_ptr<GemState> gem, int w) {
    gemArray[w].insert(gemArray[w].begin(), gem);
    allGems_.push_back(std::move(gem));
}

GemBoard::Group GemBoard::getSameGem(int w, int h) const {
    Group group;
    // The cell must lie on the board, as getGem does not check it. A removed gem gives an empty
    // group.
    gather({w, h}, getGem(w, h).type, group);
    if (std::ssize(group) < GemConfig::removeNum) group.clear();
    return group;
}

void GemBoard::gather(Cell cell, int type, Group& group) const {
    if (!onBoard(cell)) return;
    const auto [w, h] = cell;
    const GemState& gem = getGem(w, h);
    // The search in the group stops the recursion from going back and forth between neighbours for
    // ever.
    if (gem.isRemove || gem.type != type || std::ranges::count(group, cell) > 0) return;
    group.push_back(cell);
    for (const Cell next : {Cell{w, h - 1}, {w, h + 1}, {w - 1, h}, {w + 1, h}}) gather(next, type, group);
}

GemBoard::Group GemBoard::checkBad() const {
    for (int w = 0; w < GemConfig::gemWidth; ++w) {
        for (int h = 0; h < GemConfig::gemHeight; ++h) {
            if (Group group = getSameGem(w, h); !group.empty()) return group;
        }
    }
    return {};
}

GemBoard::Gems GemBoard::getNoRemoveGem() const {
    Gems left;
    std::ranges::copy_if(allGems_, std::back_inserter(left), inPlay);
    return left;
}

// Lifting a gem to the top moves only those above it, so going downwards leaves the later cells where they were.
GemBoard::Gems GemBoard::delGems(Group group) {
    // With rows 3 and 5 of one column, lifting 3 shifts rows 0 to 2 and leaves 5 alone. Lifting 5
    // first would push the gem of row 3 down to row 4, and the wrong one would be taken next.
    std::ranges::stable_sort(group, {}, &Cell::h);
    Gems removed;
    for (const auto [w, h] : group) removed.push_back(delGem(w, h));
    return removed;
}

std::shared_ptr<GemState> GemBoard::delGem(int w, int h) {
    std::shared_ptr<GemState> gem = gemArray[w][h];
    gemArray[w].erase(gemArray[w].begin() + h);
    checkingMap(gem, w);
    return gem;
}

void GemBoard::checkingMap(const std::shared_ptr<GemState>& gem, int w) {
    gemArray[w].insert(gemArray[w].begin(), gem);
    gem->toRemove();
}

void GemBoard::checkAllWidth() {
    // Moving column w shifts only the columns to its left, so the loop skips none of those still
    // ahead.
    for (int w = 0; w < GemConfig::gemWidth; ++w) {
        if (checkLeftSpage(w)) moveList(w);
    }
}

bool GemBoard::checkLeftSpage(int w) const { return std::ranges::none_of(gemArray[w], inPlay); }

// Turns the first w + 1 columns by one place: with w = 2, columns 0, 1, 2 become 2, 0, 1. For w =
// 0 nothing changes.
void GemBoard::moveList(int w) { std::rotate(gemArray.begin(), gemArray.begin() + w, gemArray.begin() + w + 1); }

void GemBoard::renumber() {
    for (int w = 0; w < GemConfig::gemWidth; ++w) {
        for (int h = 0; h < GemConfig::gemHeight; ++h) {
            getGem(w, h).w = w;
            getGem(w, h).h = h;
        }
    }
}

}  // namespace gem
