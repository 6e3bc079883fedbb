/*
 * Animates what a removal leaves behind: a pooled pop-up rises with the points, and a fresh copy
 * of each gem flies off in its place.
 */
#include "gem/surface/EffectLayer.h"

#include <algorithm>

#include "framework/world/WorldManage.h"
#include "gem/board/Gem.h"
#include "gem/start/GameAssetsManage.h"
#include "runtime/core/Numbers.h"

namespace gem {

void ScoreEffect::effect1() {
    constexpr double kRise = 50;
    constexpr double kSeconds = 1;
    framework::TweenManage::to(*this, kSeconds, {.y = y() - kRise}, [this] { removeFromParent(); });
}

void EffectLayer::addScore(int points, int x, int y) {
    const auto popUp = framework::gpuSurface::ObjectPoolingManage::getObj<ScoreEffect>();
    popUp->text = "+" + runtime::toText(points);
    // A pooled pop-up may still carry values from its last use, so they are set again each time.
    popUp->fontName = FontsManage::font1;
    popUp->setScale(1);
    const double rightmost = framework::WorldManage::instance().stageWidth - ScoreEffect::kSide;
    // On a stage 480 wide, a tap at (450, 300) puts the box at (380, 250), so it does not run off
    // the right edge.
    popUp->setPosition({std::min<double>(x, rightmost), y - ScoreEffect::kSide / 2});
    addChild(popUp);
    popUp->effect1();
}

void EffectLayer::addGemEffec(const Gem& gem) {
    // A copy is animated, so the effect does not depend on the original staying on the board.
    const auto copy = layer1->addNode<Gem>();
    copy->setType(gem.type);
    copy->setPosition(gem.position());
    copy->moveEffect2();
}

}  // namespace gem
