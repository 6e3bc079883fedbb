/*
 * Builds the label that names the current purchase's channel.
 */
#include "bridge/purchases/PayItemData.h"

#include "framework/helpers/TxtColor.h"

namespace bridge {

std::string PayItemData::getChannelInfo() {
    // Channel values index CHANNEL_CN directly, so both must keep the same order; at() throws
    // beyond the last entry.
    return "渠道目标:" + framework::TxtColor::getG(CHANNEL_CN.at(instance().channel_id));
}

}  // namespace bridge
