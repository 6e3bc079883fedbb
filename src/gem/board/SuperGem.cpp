#include "gem/board/SuperGem.h"

#include "gem/board/BoardEffects.h"
#include "gem/board/GameManage.h"
#include "gem/start/GameAssetsManage.h"
#include "gem/state/SystemData.h"

namespace gem {

SuperGemGameLayer::SuperGemGameLayer() {
    addChild(myGemGrid);
    addChild(myGemFrame);
    addChild(theOne<FlashEffect>());
    addChild(theOne<FrameEffect>());
    for (int w = 0; w < GemConfig::gemWidth; ++w) {
        for (int h = 0; h < GemConfig::gemHeight; ++h) {
            myGemGrid->newGrid(w, h);
            myGemFrame->newGem(w, h);
        }
    }
    myGemFrame->newAllXY(true);
}

void SuperGemGameLayer::cleanup() {
    removeChild(*theOne<FlashEffect>());
    removeChild(*theOne<FrameEffect>());
}

void SuperGem::viewInit() {
    AssestManage::instance();
    UserData::init();
    GameManage::instance().onPlay(*this);
}

void SuperGem::dispose() {
    GameManage::instance().cleanup();
    ViewSSpriteBody::dispose();
}

}  // namespace gem
