/*
 * Creates the GPU scene, publishes it through GpuSystemManage and starts it, then on mobile fits
 * it to the screen by the chosen show mode. Each fit changes two things together, the scene's
 * viewport and the display list's world, so that the two trees stay aligned. When the context
 * arrives, the scene gets its GpuCore child and onStartup is called.
 */
#include "framework/gpu/StartupGpu.h"

#include <utility>

#include "framework/debug/FrameRateMeter.h"
#include "framework/gpu/GpuCore.h"
#include "framework/gpu/GpuSystemManage.h"
#include "framework/log/Logger.h"
#include "framework/world/WorldManage.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Stage.h"
#include "runtime/system/SystemServices.h"

namespace framework {

StartupGpu::StartupGpu(runtime::Stage& stage, int showMode)
    : myGpu(std::make_shared<runtime::GpuScene>(stage)),
      stage_(stage),
      context_(myGpu->contextCreated.connect([this] { onContextCreated(); })) {
    GpuSystemManage::instance().myGpu = myGpu;
    myGpu->start();
    if (!runtime::SystemServices::instance().isMobile()) return;
    if (showMode == SHOW_MODE1) screenSize();
    if (showMode == SHOW_MODE2) screenWidthSize();
    if (showMode == SHOW_MODE3) screenWidthSize3();
}

void StartupGpu::onContextCreated() {
    myGpu->addChild(std::make_shared<GpuCore>());
    Logger::traceMsg("启动  StartupGpu  成功");
    // Calls a copy, so the callback may replace or clear onStartup while it runs.
    if (const auto callback = onStartup) callback();
}

void StartupGpu::screenSize() { setScreenWidthSize(stage_.fullScreenWidth, stage_.fullScreenHeight); }

void StartupGpu::screenWidthSize() {
    const runtime::Rect design = WorldManage::designArea();
    // With a design of 400 by 300 on a screen of 800 by 1000, the height is 300 * 2 = 600, the
    // offset (1000 - 600) / 2 = 200 and the world's scale 2.
    centre(stage_.fullScreenWidth, design.height * (stage_.fullScreenWidth / design.width), stage_.fullScreenHeight);
}

// Room and height are equal here, so the offset is 0.
void StartupGpu::screenWidthSize3() { centre(stage_.stageWidth(), stage_.stageHeight(), stage_.stageHeight()); }

void StartupGpu::centre(double width, double height, double room) {
    const double offset = runtime::toInt((room - height) / 2);
    myGpu->viewport = {0, offset, width, height};
    WorldManage::world().setScale(width / WorldManage::designArea().width);
    WorldManage::world().setY(offset);
}

void StartupGpu::setScreenWidthSize(double width, double height) {
    myGpu->viewport = {0, 0, width, height};
    WorldManage::setWidthHeight(width, height);
}

void StartupGpu::addEvent() {
    resizes_ = stage_.resized.connect([this] { onResize(); });
}

void StartupGpu::onResize() {
    myGpu->viewport = runtime::Stage::kArea;
    WorldManage::world().setScaleX(myGpu->viewport.width / myGpu->area().width);
    WorldManage::world().setScaleY(myGpu->viewport.height / myGpu->area().height);
}

void StartupGpu::showStats(bool shown) {
    // The old meter goes first, so showing twice replaces it instead of stacking a second one.
    if (stats_) std::exchange(stats_, nullptr)->removeFromParent();
    if (!shown) return;
    stats_ = std::make_shared<FrameRateMeter>();
    stage_.addChild(stats_);
}

}  // namespace framework
