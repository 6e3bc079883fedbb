#include "framework/data/InfoConfigCore.h"

#include "framework/settings/BuildSettings.h"
#include "framework/settings/Switches.h"
#include "framework/system/SendURL.h"
#include "runtime/core/Numbers.h"

namespace framework {
namespace {

/// The address of a setting followed by an id; nothing, when the build has no such address.
std::string addressFor(std::string_view setting, const std::string& id) {
    const std::string address = BuildSettings::get(setting);
    return address.empty() ? address : address + id;
}

/// The chat app's route for joining a group, with the address of its join page already encoded; the key is the
/// value of the last parameter, `k`.
constexpr std::string_view kGroupJoin =
    "mqqopensdkapi://bizAgent/qm/qr?url=http%3A%2F%2Fqm.qq.com%2Fcgi-bin%2Fqm%2Fqr%3Ffrom%3Dapp%26p%3Dandroid%26k%3D";
constexpr std::string_view kIosAppPath = "/cn/app/id";

}  // namespace

std::string InfoConfigCore::getQQGroupURL(const std::string& key) {
    return key.empty() ? std::string() : std::string(kGroupJoin) + key;
}

std::string InfoConfigCore::iosStorePage(const std::string& appId) {
    const std::string store = BuildSettings::get("link.ios_store");
    return store.empty() || appId.empty() ? std::string() : store + std::string(kIosAppPath) + appId;
}

void InfoConfigCore::onPinJiaGame() const { SendURL::openURL(productEntry(Switches::instance().store)); }

void InfoConfigCore::openDouYin(int n) const { SendURL::openURL(productEntry(runtime::toText(n))); }

std::string InfoConfigCore::getURL() const { return productEntry(Switches::instance().platform); }

std::string InfoConfigCore::getQQQun() const { return productEntry(Switches::instance().platform + "qq_q"); }

std::string InfoConfigCore::getGooglePlayURL() const { return addressFor("link.google_play_page", packageName); }

std::string InfoConfigCore::getIosURL() const { return iosStorePage(iosID); }

void InfoConfigCore::onOpenQQGroup() const {
    const std::string key = getQQQun();
    if (!key.empty()) SendURL::openURL(getQQGroupURL(key));
}

std::string InfoConfigCore::productEntry(const std::string& key) const {
    const auto product = urlList.find(gameName);
    if (product == urlList.end()) return {};
    const auto entry = product->second.find(key);
    return entry == product->second.end() ? std::string() : entry->second;
}

}  // namespace framework
