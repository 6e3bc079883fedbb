#pragma once

#include <memory>

#include "framework/views/ViewContainer.h"
#include "runtime/core/RunScope.h"

namespace runtime {
class Stage;
}

namespace framework {

/// The stage, the world, the design size and the five layers that all modules share.
class WorldManage {
public:
    static WorldManage& instance() { return runtime::runLong<WorldManage>(); }

    WorldManage();

    /// The world; the stage while no document has made one.
    static runtime::Sprite& world();
    /// The design size as a rectangle at the origin.
    static runtime::Rect designArea();
    /// The design area with a margin of at least 1000 pixels all round.
    static runtime::Rect oversizedArea();

    /// Stacks the five layers into the world.
    static void init();
    static void setWH(int width = 700, int height = 500);
    /// Puts an oversized white sheet at the bottom of the world.
    static void addBG();
    /// Stretches the world to the screen's size.
    static void screenSize();
    /// Stretches the world to this size.
    static void setWidthHeight(double width, double height);

    /// The first document that was built.
    runtime::Sprite* myWorld = nullptr;
    /// Null until a document has reached it.
    runtime::Stage* myStage = nullptr;
    int stageWidth = 700;
    int stageHeight = 500;

    /// The layers, bottom to top. They are only ever emptied, never closed, and take no taps themselves.
    const std::shared_ptr<ViewContainer> game, windows, effect, ui, system;
};

}  // namespace framework
