#include "bridge/links/IOSManage.h"

#include "bridge/links/OpenURL.h"
#include "framework/settings/BuildSettings.h"

namespace bridge {

void IOSManage::onPinJia() {
    const std::string store = framework::BuildSettings::get("link.ios_store_page");
    if (!store.empty()) OpenURL::url(store + instance().game_id);
}

}  // namespace bridge
