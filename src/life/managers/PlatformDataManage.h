#pragma once

#include <deque>
#include <memory>

#include "life/managers/PlatformDataCore.h"
#include "life/records/Fwd.h"

namespace life {

/// Purchases from the platform's store. Results are matched to the purchases in the order these were started.
class PlatformDataManage : public PlatformDataCore {
public:
    static PlatformDataManage& instance() { return runtime::runLong<PlatformDataManage>(); }
    PlatformDataManage();

    /// Starts the purchase of a pack; nothing when its row names no product.
    void addStoreBuy(std::shared_ptr<GiftParameter> pack);

private:
    void onFinishTransactionSuccess(const framework::ProxyEvent& result) override;
    void onDataProxy(const framework::ProxyEvent& event) override;

    std::deque<std::shared_ptr<GiftParameter>> pending_;
};

}  // namespace life
