/*
 * Builds and clears the GPU scene of a board. onPlay() always clears first and then adds one
 * GpuGamePlay, whose constructor creates the layers bottom to top and stores them in the root for
 * others to reach.
 */
#include "gem/surface/GameLayerSurface.h"

#include "framework/world/WorldManage.h"
#include "gem/board/SuperGem.h"
#include "gem/start/GameAssetsManage.h"
#include "gem/surface/EffectLayer.h"

namespace gem {
namespace {

/// The background with the board on it.
class MapLayerSurface : public ViewSSpriteBody {
public:
    MapLayerSurface() {
        // Added first, so it lies beneath the board.
        addNode<ViewSImageBody>("", MapLink::kBoardBackground);
        addNode<SuperGem>(framework::WorldManage::world())->viewInit();
    }
};

/// The layers that this game leaves empty.
class RoleLayerSurface : public ViewSSpriteBody {};
class UILayerSurface : public ViewSSpriteBody {};
class WindowsLayerSurface : public ViewSSpriteBody {};

/// The GPU side of one board.
class GpuGamePlay : public ViewSSpriteBody {
public:
    explicit GpuGamePlay(GameLayerSurface& root) {
        // The whole board is built inside this call, while the root's layer pointers are still
        // null; code that runs during the build cannot use them yet.
        root.myMapLayerSurface = addNode<MapLayerSurface>();
        root.myRoleLayerSurface = addNode<RoleLayerSurface>();
        root.myEffectLayerSurface = addNode<EffectLayerSurface>();
        root.myUILayerSurface = addNode<UILayerSurface>();
        root.myWindowsLayerSurface = addNode<WindowsLayerSurface>();
    }
};

}  // namespace

void GameLayerSurface::onPlay() {
    onBackHome();
    addNode<GpuGamePlay>(*this);
}

void GameLayerSurface::onBackHome() {
    // Tweens are stopped while the nodes are still in the tree to be visited; otherwise they would
    // go on driving nodes of a cleared board.
    forEachNode([](const runtime::SceneNode& node) { framework::TweenManage::killTweensOf(node); });
    // True also disposes the children, which lets SuperGem clean up after itself.
    removeChildren(true);
    myMapLayerSurface = myRoleLayerSurface = myUILayerSurface = myWindowsLayerSurface = nullptr;
    myEffectLayerSurface = nullptr;
}

}  // namespace gem
