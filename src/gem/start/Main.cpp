/*
 * Builds the GPU root and the display-list roots, attaches them, and then starts play.
 */
#include "gem/start/Main.h"

#include "framework/gpu/GpuCore.h"
#include "framework/world/WorldManage.h"
#include "gem/scene/GameLayer.h"
#include "gem/scene/UITopLayer.h"
#include "gem/surface/GameLayerSurface.h"

namespace gem {

void Main::init() {
    myGameLayerSurface = theOne<GameLayerSurface>();
    framework::GpuCore::layers().game->addChild(myGameLayerSurface);

    const auto& world = framework::WorldManage::instance();
    myGame = theOne<GameLayer>();
    world.game->addChild(myGame);
    myUI = world.ui->addView<UITopLayer>();
    // Comes last, because GameLayer::onPlay() also builds the GPU side and so needs that root.
    myGame->onPlay();
}

}  // namespace gem
