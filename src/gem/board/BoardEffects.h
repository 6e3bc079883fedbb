#pragma once

#include <memory>

#include "gem/board/ModelBody.h"

namespace gem {

class Gem;

/// The lower of the two effect layers on a board's gems. The run has one, which moves from board to board.
class FlashEffect : public ModelBody {
public:
    FlashEffect() { setTouchable(false); }

    /// Shows the removal of one gem.
    static void addClickEffect(const Gem& gem);
};

/// Holds the hint markers.
class Effect1 : public ModelBody {};

/// The upper of the two; the run has one of it too.
class FrameEffect : public ModelBody {
public:
    FrameEffect() { setTouchable(false); }

    const std::shared_ptr<Effect1> effectLayer1 = addNode<Effect1>();
};

/// Looks after the hint markers, which a move of the gems makes stale.
struct PropManage {
    static void clearPrompt() { theOne<FrameEffect>()->effectLayer1->clearSubBody(); }
};

}  // namespace gem
