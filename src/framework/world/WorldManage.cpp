/*
 * Builds the five shared layers and fits them, inside the world, to the design size or the screen.
 * The layers exist from construction but are on show only after init() has added them to the
 * world. The other methods go through world(), so they act on the stage itself while there is no
 * document.
 */
#include "framework/world/WorldManage.h"

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace framework {
namespace {

std::shared_ptr<ViewContainer> makeLayer() {
    auto layer = std::make_shared<ViewContainer>();
    layer->setMouseEnabled(false);
    return layer;
}

}  // namespace

WorldManage::WorldManage()
    : game(makeLayer()), windows(makeLayer()), effect(makeLayer()), ui(makeLayer()), system(makeLayer()) {}

runtime::Sprite& WorldManage::world() {
    runtime::Sprite* const document = instance().myWorld;
    return document ? *document : runtime::Stage::instance();
}

runtime::Rect WorldManage::designArea() {
    return {0, 0, static_cast<double>(instance().stageWidth), static_cast<double>(instance().stageHeight)};
}

runtime::Rect WorldManage::oversizedArea() {
    const runtime::Rect area = designArea();
    // The size grows by 3000 but the origin moves by only 1000, so at 700 by 500 the area runs
    // from -1000 to 2700 across and to 2500 down.
    return {-1000, -1000, area.width + 3000, area.height + 3000};
}

void WorldManage::init() {
    const WorldManage& self = instance();
    // The order of this list is the stacking order, as each addChild puts its layer on top of the
    // one before.
    for (const auto& layer : {self.game, self.windows, self.effect, self.ui, self.system}) {
        world().addChild(layer->myClip);
    }
}

void WorldManage::setWH(int width, int height) {
    instance().stageWidth = width;
    instance().stageHeight = height;
}

void WorldManage::addBG() {
    const auto sheet = std::make_shared<runtime::Shape>();
    sheet->graphics().fillRect(oversizedArea(), 0xFFFFFF);
    // Index 0 slides the sheet beneath layers that are already there.
    world().addChildAt(sheet, 0);
}

void WorldManage::screenSize() {
    const runtime::Stage& stage = runtime::Stage::instance();
    setWidthHeight(stage.fullScreenWidth, stage.fullScreenHeight);
}

void WorldManage::setWidthHeight(double width, double height) {
    // A width of 1400 over a design width of 700 gives a scale of 2. Set the design size first,
    // because a later setWH does not scale again.
    world().setScaleX(width / instance().stageWidth);
    world().setScaleY(height / instance().stageHeight);
}

}  // namespace framework
