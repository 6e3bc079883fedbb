#include "bridge/links/IOSManage.h"

#include "bridge/links/OpenURL.h"
#include "framework/settings/BuildSettings.h"

namespace bridge {

void IOSManage::onPinJia() {
    const std::string store = framework::BuildSettings::get("ios.store");
    if (!store.empty()) OpenURL::url(store + "/cn/app/id" + instance().game_id);
}

}  // namespace bridge
