/*
 * Traces a line when the configuration is constructed, and passes each question about the device
 * on to the runtime's system services, so no answer is cached here.
 */
#include "bridge/platform/SystemConifg.h"

#include "runtime/core/Console.h"
#include "runtime/system/SystemServices.h"

namespace bridge {

SystemConifg::SystemConifg() {
    // The count comes first in these string constructors: nine tabs, then 22 equals signs.
    runtime::Console::trace("1.初台化配置文件" + std::string(9, '\t') + std::string(22, '='));
}

bool SystemConifg::isAndroid() { return runtime::SystemServices::instance().isAndroid(); }

bool SystemConifg::isIOS() { return runtime::SystemServices::instance().isIOS(); }

bool SystemConifg::isiPad() { return runtime::SystemServices::instance().isiPad(); }

bool SystemConifg::isMobile() { return runtime::SystemServices::instance().isMobile(); }

}  // namespace bridge
