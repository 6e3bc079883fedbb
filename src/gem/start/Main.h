#pragma once

#include <memory>

#include "runtime/core/RunScope.h"

namespace gem {

class GameLayer;
class GameLayerSurface;
class UITopLayer;

/// Puts the module's roots into the host's world and the GPU scene, where they stay for the run.
class Main {
public:
    static Main& instance() { return runtime::runLong<Main>(); }

    /// Also starts the first board.
    void init();

    std::shared_ptr<GameLayer> myGame;
    std::shared_ptr<UITopLayer> myUI;
    std::shared_ptr<GameLayerSurface> myGameLayerSurface;
};

}  // namespace gem
