#pragma once

#include "gem/board/BoardEffects.h"
#include "gem/board/GemFrame.h"
#include "gem/board/GemGrid.h"

namespace runtime {
class Sprite;
}

namespace gem {

/// One board: its cells, its gems and the two effect layers. Building it starts the first drop.
class SuperGemGameLayer : public ModelBody {
public:
    SuperGemGameLayer();

    void cleanup() override;

    const std::shared_ptr<GemFrame> myGemFrame = std::make_shared<GemFrame>();
    const std::shared_ptr<GemGrid> myGemGrid = std::make_shared<GemGrid>(myGemFrame);
    const std::shared_ptr<FlashEffect> myFlashEffect = theOne<FlashEffect>();
    const std::shared_ptr<FrameEffect> myFrameEffect = theOne<FrameEffect>();

private:
    void viewInit();
    /// Fills the board and starts the first drop.
    void gridInit();
};

/// The board as a component that a GPU scene can hold. There is one at a time.
class SuperGem : public ViewSSpriteBody {
public:
    /// Keeps the display world, and puts the board's display-list layer on top of it.
    explicit SuperGem(runtime::Sprite& world);

    /// Builds the board.
    void viewInit();
    void dispose() override;
};

}  // namespace gem
