/*
 * Turns typed methods into named calls on the extension's context, and native statuses into
 * events. init() creates the context and the dispatcher, and has to run before the rest has an
 * effect. Points go through the general call with a code, while banners, walls and purchases go by
 * their own names.
 */
#include "bridge/native/CallJava.h"

#include "bridge/native/CallJavaEvent.h"
#include "runtime/core/Console.h"

namespace bridge {
namespace {
void log(const std::string& text) { runtime::Console::trace("log:" + text); }
}  // namespace

CallJava::CallJava() { log("初始化CallJava成功"); }

void CallJava::init(const std::string& id1, const std::string& key1, const std::string& key2, const std::string& key3,
                    bool isDebug) {
    // A repeated init() makes a new context, and later statuses go to that one.
    context = NativeEndpoint::instance().createContext(SYSTEM_URL);
    myEventDispatcher = std::make_shared<framework::DataProxy>();
    // Connected before the INIT call, so that a status it brings about finds its listener.
    statuses_ = context->status.connect([this](const NativeStatus& status) { onStatus(status); });
    call(CallJavaEvent::INIT, {id1, key1, key2, key3, isDebug});
}

std::string CallJava::test(const std::string& text) { return call(CallJavaEvent::TEST, {text}).toText(); }

void CallJava::toastMakeText(const std::string& text) { call(CallJavaEvent::TOAST_MAKETEXT, {text}); }

void CallJava::callANE(const std::string& name, int code, const std::optional<std::string>& key) {
    // With the default key, callANE("data_manage", 3) goes out as "data_manage 3 1".
    call(name, {code, key ? runtime::Value(*key) : runtime::Value()});
}

void CallJava::dispose() { call(DataManage::kCall, {DataManage::kRelease, 0}); }

int CallJava::getQueryPoints() { return call(DataManage::kCall, {DataManage::kQueryPoints, 0}).toInt(); }

void CallJava::spendPoints(int points) { call(DataManage::kCall, {DataManage::kSpendPoints, points}); }

// Code 2 is shared with showing a banner: awardPoints(50) sends "data_manage 2 50", a banner
// "data_manage 2 1".
void CallJava::awardPoints(int points) { call(DataManage::kCall, {DataManage::kAwardPoints, points}); }

void CallJava::onBuyItem(int n, const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d) {
    call(CallJavaEvent::BUY_ITEM, {n, a, b, c, d});
}

void CallJava::showBanner(int n) { call(CallJavaEvent::SHOW_BANNER, {n}); }

void CallJava::showChaping(int n) { call(CallJavaEvent::SHOW_CHAPING, {n}); }

void CallJava::showScoreWall(int n) { call(CallJavaEvent::SHOW_SCORE_WALL, {n}); }

void CallJava::removeBanner(int n) { call(CallJavaEvent::REMOVE_BANNER, {n}); }

runtime::Value CallJava::call(std::string name, std::vector<runtime::Value> arguments) {
    // Before init() there is no context, and the caller gets an empty value.
    return context ? context->call(std::move(name), std::move(arguments)) : runtime::Value();
}

void CallJava::onStatus(const NativeStatus& status) {
    // A listener may start the extension again, which replaces the dispatcher.
    const auto dispatcher = myEventDispatcher;
    dispatcher->dispatchEvent(CallJavaEvent(status.code, status.level));
    log("onStatus:有没有返回什么啊：[code=" + status.code + " level=" + status.level + "]  :status");
}

}  // namespace bridge
