#pragma once

#include "bridge/native/CallJava.h"
#include "bridge/native/MobileAPICore.h"

namespace bridge {

/// The bridge: it turns the hub's commands into native calls, and repeats each native status on the hub and the bus.
class TOQCallJava : public MobileAPICore {
public:
    static constexpr double version = 1.1;

    static TOQCallJava& instance() { return runtime::runLong<TOQCallJava>(); }
    TOQCallJava();
    ~TOQCallJava() override;

    void init() { onInit(); }
    /// Opens a new context and starts the native side.
    void onInit();
    void onAdEvents(const framework::ProxyEvent& event) override;

    CallJava mySDK;

private:
    runtime::Connection relay_;
};

}  // namespace bridge
