/*
 * Assembles a board and ties its life to the shared LayerManage entry. The constructor publishes
 * the world and this component, then viewInit() resets the counters and has GameManage start play.
 * Building the game layer fills every cell with a background and a gem, then sends all gems
 * falling.
 */
#include "gem/board/SuperGem.h"

#include "gem/board/GameManage.h"
#include "gem/board/LayerManage.h"
#include "gem/start/GameAssetsManage.h"
#include "gem/state/SystemData.h"

namespace gem {

SuperGemGameLayer::SuperGemGameLayer() {
    viewInit();
    gridInit();
}

void SuperGemGameLayer::viewInit() {
    // Added bottom to top: cells, gems, effects. GemFrame takes no touches, so taps reach the
    // cells beneath it.
    addChild(myGemGrid);
    addChild(myGemFrame);
    addChild(myFlashEffect);
    addChild(myFrameEffect);
}

void SuperGemGameLayer::gridInit() {
    for (int w = 0; w < GemConfig::gemWidth; ++w) {
        for (int h = 0; h < GemConfig::gemHeight; ++h) {
            myGemGrid->newGrid(w, h);
            myGemFrame->newGem(w, h);
        }
    }
    // Chosen before newAllXY() starts the drop.
    GemConfig::instance().downEffect = GemConfig::kFirstDropEffect;
    myGemFrame->newAllXY(true);
}

void SuperGemGameLayer::cleanup() {
    removeChild(*myFlashEffect);
    removeChild(*myFrameEffect);
}

SuperGem::SuperGem(runtime::Sprite& world) {
    LayerManage& layers = LayerManage::instance();
    layers.myWorld = &world;
    layers.myGame = this;
    layers.init();
    // Registers the atlas before viewInit() builds views that take their pictures from it.
    AssestManage::instance();
}

void SuperGem::viewInit() {
    UserData::init();
    GameManage::instance().onPlay();
}

void SuperGem::dispose() {
    GameManage::instance().cleanup();
    // Cleared only if it is still this board, so disposing an old one cannot wipe out its
    // successor.
    if (LayerManage::instance().myGame == this) LayerManage::instance().myGame = nullptr;
    ViewSSpriteBody::dispose();
}

}  // namespace gem
