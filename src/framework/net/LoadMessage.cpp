/*
 * Carries a request from its address to its outcome. The sending calls set the method and the form
 * of the answer and end in load(), whose result reaches onAnswer() or onError(); the latter loads
 * again until the retries are used up. report() then hands the outcome to the callback or the bus.
 * The server bases are shared, so a retry by one helper also changes the base that the next
 * setConfig() of another uses.
 */
#include "framework/net/LoadMessage.h"

#include <algorithm>

#include "framework/events/EventCore.h"
#include "framework/settings/BuildSettings.h"
#include "runtime/core/Console.h"
#include "runtime/value/Json.h"

namespace framework {
namespace {

using Method = runtime::LoadRequest::Method;

// Retries come on top of the first attempt, so the fourth failure is the one that is reported.
constexpr int kRetries = 3;

}  // namespace

LoadMessage::Shared::Shared()
    : mainURL(BuildSettings::get("server.main")), mainURLArray{mainURL, BuildSettings::get("server.second")} {
    // A base without a value leaves the rotation. If neither has one, the list is empty and
    // retries repeat the address unchanged.
    std::erase(mainURLArray, "");
}

std::shared_ptr<LoadMessage> LoadMessage::loadTxt(const std::string& address, std::function<void()> onDone) {
    auto message = std::make_shared<LoadMessage>();
    message->setURL(address);
    message->onCompleteFunction = std::move(onDone);
    message->sendTextString();
    return message;
}

void LoadMessage::loadByteImage(const std::string& address) {
    const auto& message = shared().myLoadMessage = std::make_unique<LoadMessage>();
    message->setURL(address);
    // The empty callback keeps the completion off the bus, since report() sends an event only when
    // there is no callback.
    message->onCompleteFunction = [] {};
}

void LoadMessage::setConfig(const std::string& path) {
    set_url = path;
    serverRelative_ = true;
    // Without a base the path would be taken for that of a packaged file.
    myURLRequest.address = shared().mainURL.empty() ? "" : shared().mainURL + set_url;
}

void LoadMessage::setURL(const std::string& address) {
    serverRelative_ = false;
    myURLRequest.address = address;
}

void LoadMessage::sendVariables() {
    myURLRequest.body = runtime::encodeVariables(values);
    send(Method::Post, true);
}

void LoadMessage::getVariables() { send(Method::Get, true); }

void LoadMessage::sendTextString() {
    myURLRequest.body = runtime::encodeVariables(values);
    send(Method::Post, false);
}

void LoadMessage::sendBinary() { send(Method::Post, false); }

void LoadMessage::loadBinary() { send(Method::Get, false); }

void LoadMessage::send(Method method, bool wantsVariables) {
    myURLRequest.method = method;
    wantsVariables_ = wantsVariables;
    load();
}

void LoadMessage::load() {
    // The handler captures a bare `this`, so the connection is a member, which cleanup() can cut.
    loading_ = runtime::startLoad(myURLRequest, [this](runtime::LoadResult result) {
        result.ok() ? onAnswer({result.bytes.begin(), result.bytes.end()}) : onError(result.error);
    });
}

void LoadMessage::onAnswer(runtime::Bytes bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The text is made before the bytes are moved away. A byte order mark is removed from the text
    // only, and ahead of the decoding, where it would become part of the first variable's name.
    data = runtime::asText(bytes);
    if (data.starts_with(kByteOrderMark)) data.erase(0, kByteOrderMark.size());
    myLoader = {std::move(bytes), wantsVariables_ ? runtime::decodeVariables(data) : runtime::UrlVariables()};
    report(onCompleteFunction, LOAD_MESSAGE_COMPLETE);
}

void LoadMessage::onError(const std::string& reason) {
    if (++error_num > kRetries) {
        // A server may be out of reach; a missing packaged file is a fault of the build.
        const bool packaged = !myURLRequest.address.empty() && !runtime::isWebAddress(myURLRequest.address);
        packaged ? runtime::Console::error(reason) : runtime::Console::trace(reason);
        return report(onErrorFunction, LOAD_MESSAGE_ERROR);
    }
    // Each retry takes the front base and moves it to the back. With bases A and B and no other
    // helper rotating them, the first attempt and the three retries go to A, A, B and A. An
    // address from setURL() skips this.
    if (serverRelative_ && !shared().mainURLArray.empty()) {
        auto& bases = shared().mainURLArray;
        shared().mainURL = bases.front();
        std::rotate(bases.begin(), bases.begin() + 1, bases.end());
        setConfig(set_url);
    }
    load();
}

// The callback is a copy, since it may clean this helper up or destroy it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void LoadMessage::report(std::function<void()> callback, std::string_view event) {
    const auto keepAlive = weak_from_this().lock();  // For the bus's later listeners, if an earlier one drops it.
    callback ? callback() : EventCore::sendEvent(event, this);
}

bool LoadMessage::toJsonData() {
    auto parsed = runtime::parseJson(data);
    // A failed parse leaves the earlier `dataJson` in place.
    if (parsed) dataJson = std::move(*parsed);
    return parsed.has_value();
}

// The last text, its JSON, `values` and the failure count outlive this call.
void LoadMessage::cleanup() {
    loading_.disconnect();
    onCompleteFunction = nullptr;
    onErrorFunction = nullptr;
    myURLRequest = {};
    serverRelative_ = false;
    myLoader = {};
}

}  // namespace framework
