#pragma once

#include <memory>

#include "runtime/core/RunScope.h"

namespace gem {

class GameData;
class GameLayer;
class GameLayerSurface;

// What every view of the module reaches for.

GameData& gameData();
GameLayer& gameLayer();
GameLayerSurface& gameLayerSurface();

/// The run's one view or node of a class, held so that a parent can share it.
template <class Kind>
const std::shared_ptr<Kind>& theOne() {
    struct Holder {
        const std::shared_ptr<Kind> object = std::make_shared<Kind>();
    };
    return runtime::runLong<Holder>().object;
}

}  // namespace gem
