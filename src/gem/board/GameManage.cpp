/*
 * Makes, locks, ends and disposes the board in play. onPlay must come before setGemMouseClick and
 * onNextLevelOrGameOver, which use the board without a null test.
 */
#include "gem/board/GameManage.h"

#include <utility>

#include "gem/board/LayerManage.h"
#include "gem/board/SuperGem.h"
#include "gem/scene/GameLayer.h"
#include "gem/state/SystemData.h"
#include "gem/windows/WindowsLayer.h"

namespace gem {

void GameManage::onPlay() { mySuperGemGameLayer = LayerManage::instance().myGame->addNode<SuperGemGameLayer>(); }

void GameManage::setGemMouseClick(bool on) { mySuperGemGameLayer->setTouchable(on); }

void GameManage::onNextLevelOrGameOver() {
    UserData::instance().noRemoveGem = static_cast<int>(mySuperGemGameLayer->myGemFrame->getNoRemoveGem().size());
    gameLayer().myWindowsLayer->onNextLevelOrGameOver();
}

void GameManage::cleanup() {
    // The member is null before the board goes, so a second call does nothing.
    if (const auto board = std::exchange(mySuperGemGameLayer, nullptr)) board->removeFromParent(true);
}

}  // namespace gem
