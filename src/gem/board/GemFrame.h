#pragma once

#include "gem/board/Gem.h"

namespace gem {

/// The gems of one board. The rules change at once and the pictures follow, so a tap during a fall acts on the board
/// as it will stand.
class GemFrame : public ModelBody, public GemBoard {
public:
    GemFrame() { setTouchable(false); }

    Gem& getGem(int w, int h) const { return static_cast<Gem&>(GemBoard::getGem(w, h)); }
    /// Puts the column's h-th gem on top of it, waiting above the screen for the first drop.
    void newGem(int w, int h);

    static int getScore(int count);
    /// Scores a group at the pointer and removes it; with `relayout` the other gems then move into place.
    void delArrGem(const Group& group, bool relayout = true);
    /// Sends every gem to its cell, from wherever it is.
    void newAllXY(bool firstDrop = false);
    /// Counts one more gem gone from this board.
    static void addRemoveGemNum();

private:
    static void newXY(Gem& gem, bool firstDrop);

    /// The extra height of the latest gem's start, and by how much it grows: later gems fall further, and faster.
    int iy = 10;
    double iyRate = 23;
};

}  // namespace gem
