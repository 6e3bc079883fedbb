/*
 * Ties a callback to one list at a time: adding it to another list replaces its connection, and
 * delBackFunction() ignores a callback that another list holds.
 */
#include "framework/clock/Manager.h"

#include "framework/world/SystemManage.h"

namespace framework {

void Manager::addBackFunction(BackFunction& callback) {
    if (callback.isRegistered() && callback.list_ == this) return;
    callback.list_ = this;
    callback.connection_ = backFunctionListArr.connect(callback.callback_);
}

void Manager::delBackFunction(BackFunction& callback) {
    if (callback.list_ == this) callback.unregister();
}

void Manager::onBackEvent(const Payload& argument) {
    if (SystemManage::instance().pause) backFunctionListArr.emit(argument);
}

}  // namespace framework
