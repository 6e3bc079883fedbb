/*
 * Ties a document's life to the shared world. The constructor claims the world's place if it is
 * free and stacks the layers, and the destructor gives it up again. Arrival on the stage then runs
 * toStage, which prepares the shared state before it calls the module's onStage.
 */
#include "framework/world/TOQTimeline.h"

#include "framework/clock/TimeManage.h"
#include "framework/debug/FrameRateMeter.h"
#include "framework/settings/Switches.h"
#include "framework/sound/MusicMenu.h"
#include "framework/sound/MusicPlay.h"
#include "framework/widgets/Polygon.h"
#include "framework/world/WorldManage.h"
#include "runtime/display/Stage.h"

namespace framework {

TOQTimeline::TOQTimeline() : arrival_(addedToStage.connect([this] { toStage(); })) {
    WorldManage& world = WorldManage::instance();
    if (world.myWorld) return;
    // This comes before init(), which adds the layers to world(); with myWorld still null they
    // would land on the stage.
    world.myWorld = this;
    WorldManage::init();
}

TOQTimeline::~TOQTimeline() {
    // At the end of the run WorldManage may be gone already, so the pointer is tested before use.
    auto* const world = runtime::runLongIfAlive<WorldManage>();
    if (world && world->myWorld == this) world->myWorld = nullptr;
}

void TOQTimeline::toStage() {
    WorldManage::instance().myStage = stage();
    // Cut off here, so that a later return to the stage does not start the module again.
    arrival_.disconnect();
    TimeManage::instance();  // Its first use starts the one-second timer.
    onStage();
}

int TOQTimeline::soundValue() const { return MusicMenu::instance().sod; }

void TOQTimeline::setSound(bool on) { MusicPlay::instance().gradientStop(on); }

void TOQTimeline::addScrollRect() { WorldManage::world().setScrollRect(WorldManage::designArea()); }

void TOQTimeline::addMaskWorld() {
    const runtime::Rect area = WorldManage::designArea();
    const auto sheet = std::make_shared<Polygon>(area.width, area.height, alpha());
    addChild(sheet);
    WorldManage::world().setMask(sheet);
}

void TOQTimeline::addFPS() { runtime::Stage::instance().addChild(std::make_shared<FrameRateMeter>()); }

void TOQTimeline::addEXACT_FIT() {
    if (Switches::instance().platform != Switches::kAndroid) return;
    runtime::Stage::instance().scaleMode = runtime::Stage::ScaleMode::ExactFit;
}

}  // namespace framework
