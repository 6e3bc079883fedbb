#pragma once

#include <memory>

#include "framework/gpu/STextField.h"
#include "gem/bases/SurfaceBodies.h"

namespace gem {

class Gem;

/// The points of one removal, which rise from the tap and then go back to the pool.
class ScoreEffect : public framework::STextField {
public:
    static constexpr double kSide = 100;

    ScoreEffect() : STextField(kSide, kSide, "") {}

    void effect1();
};

/// Shows each removal, above the board: its points, and a flying copy of every gem. It takes no touches.
class EffectLayer : public ViewSSpriteBody {
public:
    EffectLayer() { setTouchable(false); }

    /// The pop-up's box has its left edge at x and its middle at y.
    void addScore(int points, int x, int y);
    void addGemEffec(const Gem& gem);

    /// Holds the flying copies, beneath the pop-ups.
    const std::shared_ptr<ViewSSpriteBody> layer1 = addNode();
};

/// The layer of a board's GPU scene that holds its effects.
class EffectLayerSurface : public ViewSSpriteBody {
public:
    const std::shared_ptr<EffectLayer> myEffectLayer = addNode<EffectLayer>();
};

}  // namespace gem
