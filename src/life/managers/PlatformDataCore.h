#pragma once

#include <vector>

#include "life/managers/ManageCore.h"

namespace life {

/// The base of the purchase manager: it listens on the bridge's hub for purchase results and offer-wall points.
class PlatformDataCore : public ManageCore {
protected:
    PlatformDataCore();

    /// Hears all five purchase results.
    virtual void onFinishTransactionSuccess(const framework::ProxyEvent& result) = 0;
    /// The offer wall's score has changed.
    virtual void onDataProxy(const framework::ProxyEvent& event) = 0;

private:
    std::vector<runtime::Connection> hub_;
};

}  // namespace life
