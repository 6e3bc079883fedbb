#pragma once

#include <memory>

#include "runtime/core/RunScope.h"
#include "runtime/display/Sprite.h"

namespace gem {

class SuperGem;

/// Where the board's parts find the board component and the display world that it was given.
class LayerManage {
public:
    static LayerManage& instance() { return runtime::runLong<LayerManage>(); }

    LayerManage();

    /// Puts `myMcClip` on top of the world, above all of its layers.
    void init() const;

    /// The board component; null while there is none.
    SuperGem* myGame = nullptr;
    runtime::Sprite* myWorld = nullptr;
    /// A layer of the display list for the board, above everything else. Neither it nor anything in it takes a tap.
    const std::shared_ptr<runtime::Sprite> myMcClip = std::make_shared<runtime::Sprite>();
};

}  // namespace gem
