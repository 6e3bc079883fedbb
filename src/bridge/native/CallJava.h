#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bridge/native/DataManage.h"
#include "bridge/native/NativeEndpoint.h"
#include "framework/events/DataProxy.h"

namespace bridge {

/// The wrapper that owns the extension's context and makes its named calls. Calls made before init() are dropped.
class CallJava {
public:
    static constexpr char SYSTEM_URL[] = "toq.game.ext";

    CallJava();

    void init(const std::string& id1, const std::string& key1, const std::string& key2, const std::string& key3,
              bool isDebug = true);
    /// Writes a line to the native side's log and gives its answer.
    std::string test(const std::string& text = "test");
    void toastMakeText(const std::string& text = "test");
    /// A key that is nothing is sent as a missing value.
    void callANE(const std::string& name, int code = 0, const std::optional<std::string>& key = DataManage::kPlainKey);
    void dispose();

    int getQueryPoints();
    void spendPoints(int points);
    void awardPoints(int points);

    void onBuyItem(int n, const std::string& a, const std::string& b, const std::string& c, const std::string& d);
    void showBanner(int n = 0);
    /// Shows an interstitial advert.
    void showChaping(int n = 0);
    void showScoreWall(int n = 0);
    void removeBanner(int n = 0);

    std::shared_ptr<ExtensionContext> context;
    /// Repeats every status as a CallJavaEvent.
    std::shared_ptr<framework::DataProxy> myEventDispatcher;

private:
    runtime::Value call(std::string name, std::vector<runtime::Value> arguments);
    void onStatus(const NativeStatus& status);

    runtime::Connection statuses_;
};

}  // namespace bridge
