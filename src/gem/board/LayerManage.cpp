/*
 * Makes the board's overlay ignore the mouse and attaches it to `myWorld`, which must be set
 * before init().
 */
#include "gem/board/LayerManage.h"

namespace gem {

LayerManage::LayerManage() {
    myMcClip->setMouseEnabled(false);
    myMcClip->setMouseChildren(false);
}

void LayerManage::init() const { myWorld->addChild(myMcClip); }

}  // namespace gem
