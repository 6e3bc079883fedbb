#include "gem/surface/GameLayerSurface.h"

#include "gem/board/SuperGem.h"
#include "gem/start/GameAssetsManage.h"
#include "gem/surface/EffectLayer.h"

namespace gem {
namespace {

/// The background with the board on it.
class MapLayerSurface : public ViewSSpriteBody {
public:
    MapLayerSurface() {
        addNode<ViewSImageBody>("", MapLink::kBoardBackground);
        addNode<SuperGem>()->viewInit();
    }
};

/// The GPU side of one board.
class GpuGamePlay : public ViewSSpriteBody {
public:
    explicit GpuGamePlay(GameLayerSurface& root) {
        root.myMapLayerSurface = addNode<MapLayerSurface>();
        root.myRoleLayerSurface = addNode();
        root.myEffectLayerSurface = addNode<EffectLayerSurface>();
        root.myUILayerSurface = addNode();
        root.myWindowsLayerSurface = addNode();
    }
};

}  // namespace

void GameLayerSurface::onPlay() {
    onBackHome();
    addNode<GpuGamePlay>(*this);
}

void GameLayerSurface::onBackHome() {
    forEachNode([](const runtime::SceneNode& node) { framework::TweenManage::killTweensOf(node); });
    removeChildren(true);
    myMapLayerSurface = myRoleLayerSurface = myUILayerSurface = myWindowsLayerSurface = nullptr;
    myEffectLayerSurface = nullptr;
}

}  // namespace gem
