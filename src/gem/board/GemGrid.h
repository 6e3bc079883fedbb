#pragma once

#include "gem/board/ModelBody.h"

namespace gem {

class GemFrame;

/// The background of one cell, which is what a finger touches. The cells tile the board without gaps.
class Grid : public ViewSImageBody {
public:
    Grid(int column, int row);

    const int w;
    const int h;
};

/// The layer of the cells: it turns touches into removals, and ends the board when no group is left.
class GemGrid : public ModelBody {
public:
    explicit GemGrid(std::shared_ptr<GemFrame> gems);

    void newGrid(int w, int h) { addNode<Grid>(w, h); }
    void cleanup() override { seconds_.disconnect(); }

private:
    void mouseHandler(const Grid& cell);
    void onTime();

    const std::shared_ptr<GemFrame> myGemFrame;
    /// The ticks since the last removal or check.
    int checkBadTime = 0;
    runtime::Connection seconds_;
};

}  // namespace gem
