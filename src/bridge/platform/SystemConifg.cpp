#include "bridge/platform/SystemConifg.h"

#include "runtime/core/Console.h"
#include "runtime/system/SystemServices.h"

namespace bridge {

SystemConifg::SystemConifg() {
    runtime::Console::trace("1.初台化配置文件" + std::string(9, '\t') + std::string(22, '='));
}

bool SystemConifg::isAndroid() { return runtime::SystemServices::instance().runtimeVersion.starts_with("AND"); }

bool SystemConifg::isIOS() { return runtime::SystemServices::instance().runtimeVersion.starts_with("IOS"); }

bool SystemConifg::isiPad() {
    return runtime::SystemServices::instance().operatingSystem.find("iPad") != std::string::npos;
}

}  // namespace bridge
