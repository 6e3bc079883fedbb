/*
 * Puts a line of text on the windows layer and turns a numbered level into the stage's quality.
 */
#include "framework/world/SystemManage.h"

#include "framework/views/TextView.h"
#include "framework/world/WorldManage.h"
#include "runtime/display/Stage.h"

namespace framework {

void SystemManage::addVersion(std::string_view text, double x, double y) {
    const auto view = WorldManage::instance().windows->addView<TextView>();
    view->txt().setText(text);
    view->setPosition({x, y});
}

void SystemManage::setQuality(int level) {
    using Quality = runtime::Stage::Quality;
    constexpr Quality kByLevel[] = {Quality::Medium, Quality::Low, Quality::High, Quality::Best};
    // Levels count from 1 and the table from 0, so level 4 reads index 3, Best, and level 0 fails
    // the first test.
    if (level >= 1 && level <= std::ssize(kByLevel)) runtime::Stage::instance().quality = kByLevel[level - 1];
}

}  // namespace framework
