/*
 * Wraps the clipboard, sets the stage's render quality, reports screen measures and starts the way
 * out of the game. The methods are static and keep no state of their own; they read or change the
 * stage, the world and the system services.
 */
#include "framework/system/MovieSystem.h"

#include <array>

#include "framework/events/EventCore.h"
#include "framework/events/TOQSocketEvent.h"
#include "framework/log/DebugManage.h"
#include "framework/views/TextView.h"
#include "framework/world/WorldManage.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Stage.h"
#include "runtime/system/SystemServices.h"
#include "runtime/value/Json.h"

namespace framework {

using runtime::Stage;
using runtime::SystemServices;

void MovieSystem::copyString(const std::string& text) { SystemServices::instance().setClipboardText(text); }

std::string MovieSystem::getCopyString() { return SystemServices::instance().clipboardText(); }

void MovieSystem::copyObject(const runtime::Value& value) { copyString(runtime::toJson(value)); }

void MovieSystem::setQuality(runtime::DisplayObject& container, int quality) {
    using enum Stage::Quality;
    // Callers choose by position in this list, so its order must stay, although it does not run
    // from best to worst.
    constexpr std::array kQualities{Best, High, Low, Medium};
    Stage* const stage = container.stage();
    // The numbers count from 1 and the array from 0: 1 picks Best at index 0, and 4 picks Medium
    // at index 3. The range test has to come before the indexing.
    if (stage && quality >= 1 && quality <= std::ssize(kQualities)) stage->quality = kQualities[quality - 1];
}

void MovieSystem::addScreenWidthInfo() {
    const Stage& stage = Stage::instance();
    const runtime::Sprite& world = WorldManage::world();
    const runtime::Rect design = WorldManage::designArea();
    // The height alone sets this rate. A screen 1080 high and a design 600 high give a rateH of
    // 1.8 and a newH of 1080, which leaves 0 for newY.
    const double rateH = stage.fullScreenHeight / design.height;
    const double newH = design.height * rateH;

    std::string report;
    // A label that begins with \r starts a new line of the report; the others continue the current
    // one.
    const auto add = [&](const char* label, double number) { report += label + runtime::toText(number); };
    add("\r1.rateW:", stage.fullScreenWidth / design.width);
    add(" rateH:", rateH);
    add(" newY:", runtime::toInt((stage.fullScreenHeight - newH) / 2));
    add(" newH:", newH);
    add("\r2.wh:", stage.fullScreenWidth);
    add(" /", stage.fullScreenHeight);
    add("\rstageWidth:", design.width);
    add("\rstageHeight:", design.height);
    add("\rx:", world.x());
    add(" y:", world.y());
    add("\rmyWorld width:", world.width());
    add(" height:", world.height());
    add("\rmyWorld scaleX:", world.scaleX());
    add(" scaleY:", world.scaleY());
    add("\r stage w:", stage.stageWidth());
    add("/ h:", stage.stageHeight());

    // A shared setting, changed before the log view is asked for, and not set back afterwards.
    TextView::settings().isEmbedFonts = false;
    DebugManage::addLoggerView(report);
}

void MovieSystem::onExit() {
    // This is only a request: control has to come back from it for the event below to go out.
    SystemServices::instance().requestQuit();
    EventCore::sendEvent(TOQSocketEvent::KICK_EXIT_GAME);
}

}  // namespace framework
