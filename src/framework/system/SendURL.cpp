/*
 * Opens links through the system services and reports a score by a web request whose answer is
 * dropped.
 */
#include "framework/system/SendURL.h"

#include "framework/settings/BuildSettings.h"
#include "runtime/io/Loading.h"
#include "runtime/io/UrlEncoding.h"
#include "runtime/system/SystemServices.h"
#include "runtime/value/Value.h"

namespace framework {

void SendURL::openURL(const std::string& address, const std::string& /*window*/) {
    runtime::SystemServices::instance().openLink(address);
}

void SendURL::sendData(const runtime::Value& record) {
    const std::string address = BuildSettings::get("server.score");
    if (address.empty()) return;
    // An address that already has a query is continued: "a?b=1" goes on with "&name=", while a
    // bare "a" goes on with "?name=".
    const char separator = address.find('?') == std::string::npos ? '?' : '&';
    const std::string query =
        runtime::encodeVariables({{"name", record["name"].toText()}, {"score", record["score"].toText()}});
    runtime::startLoad({address + separator + query}, [](const runtime::LoadResult&) {}).detach();
}

}  // namespace framework
