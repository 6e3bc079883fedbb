#pragma once

#include <array>
#include <string>

#include "runtime/core/RunScope.h"

namespace bridge {

/// The purchase that is being asked for. Only `goodsName` reaches the native side.
struct PayItemData {
    enum PaymentType { ALIPAY = 1, WEIXING = 2 };
    enum Channel { CHANNEL_0, CHANNEL_1, CHANNEL_2 };
    static constexpr std::array CHANNEL_CN{"开发商", "微店", "签到"};

    static PayItemData& instance() { return runtime::runLong<PayItemData>(); }

    static std::string getChannelInfo();

    int id = 0;
    std::string userId;
    std::string pirceStr;
    std::string goodsId;
    PaymentType buyType = ALIPAY;
    /// The product id.
    std::string goodsName = "android.test.purchased";
    std::string goodsDesc = "描述";
    std::string notifyUrl = "null";
    std::string channel = "null";
    Channel channel_id = CHANNEL_0;
};

}  // namespace bridge
