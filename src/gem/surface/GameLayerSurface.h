#pragma once

#include <memory>

#include "gem/bases/SurfaceBodies.h"

namespace gem {

class EffectLayerSurface;

/// The module's root on the GPU scene: it holds the board in play, and nothing between visits.
class GameLayerSurface : public ViewSSpriteBody {
public:
    /// Replaces whatever shows by a fresh board.
    void onPlay();
    /// Disposes the board and stops its tweens. The host's run on.
    void onBackHome();

    /// The layers of the current board, bottom to top; null while there is none.
    std::shared_ptr<ViewSSpriteBody> myMapLayerSurface;
    std::shared_ptr<ViewSSpriteBody> myRoleLayerSurface;
    std::shared_ptr<EffectLayerSurface> myEffectLayerSurface;
    std::shared_ptr<ViewSSpriteBody> myUILayerSurface;
    std::shared_ptr<ViewSSpriteBody> myWindowsLayerSurface;
};

}  // namespace gem
