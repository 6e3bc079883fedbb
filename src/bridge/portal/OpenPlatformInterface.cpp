#include "bridge/portal/OpenPlatformInterface.h"

#include "bridge/links/IOSManage.h"

namespace bridge {

void OpenPlatformInterface::sendScore(std::int64_t score) {
    // Assigned, not sent, so that a score of 0 arrives too.
    myDataProxy().data = score;
    myDataProxy().sendEvent(SEND_SCORE);
}

void OpenPlatformInterface::onPinJia() { IOSManage::onPinJia(); }

}  // namespace bridge
