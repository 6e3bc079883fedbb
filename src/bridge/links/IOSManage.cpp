/*
 * Builds the store page's link from `game_id` and opens it; an empty link is skipped.
 */
#include "bridge/links/IOSManage.h"

#include "bridge/links/OpenURL.h"
#include "framework/data/InfoConfigCore.h"

namespace bridge {

void IOSManage::onPinJia() {
    const std::string page = framework::InfoConfigCore::iosStorePage(instance().game_id);
    if (!page.empty()) OpenURL::url(page);
}

}  // namespace bridge
