/*
 * Connects to the scheduler's frame signal when a callback is added, and disconnects after a frame
 * that finds the list empty.
 */
#include "framework/clock/EnterFrameManage.h"

#include "runtime/core/Scheduler.h"

namespace framework {

void EnterFrameManage::addBackFunction(BackFunction& callback) {
    callbacks_.addBackFunction(callback);
    if (!frames_.connected()) frames_ = runtime::Scheduler::instance().enterFrame.connect([this] { onFrame(); });
}

void EnterFrameManage::onFrame() {
    callbacks_.onBackEvent();
    if (callbacks_.empty()) frames_.disconnect();
}

}  // namespace framework
