/*
 * Sets the debug flag here and in the framework, and joins store, game version and debug number
 * into one line, ending "_1.101-1" by default.
 */
#include "life/config/SystemConifg.h"

#include "framework/settings/Switches.h"
#include "runtime/core/Numbers.h"

namespace life {

void SystemConifg::addDebug() {
    instance().deBug = true;
    framework::TSystemConfig::instance().deBug = true;
}

std::string SystemConifg::getInfo() {
    const SystemConifg& build = instance();
    return "版本号:" + framework::Switches::instance().store + "_" + build.game_version + "-" +
           runtime::toText(build.debug_version);
}

}  // namespace life
