/*
 * Turns one repeating scheduler entry, made in the constructor and cut by cleanup(), into calls to
 * a callback list and a broadcast event.
 */
#include "framework/clock/TimeManage.h"

#include "framework/events/EventCore.h"
#include "runtime/core/Scheduler.h"

namespace framework {
namespace {
constexpr double kTickMilliseconds = 1000;
}  // namespace

TimeManage::TimeManage() : myTimer(runtime::Scheduler::instance().every(kTickMilliseconds, [this] { tick(); })) {}

void TimeManage::tick() {
    // The callbacks go first, so the event's listeners see what they changed.
    callbacks_.onBackEvent();
    EventCore::sendEvent(EventCore::TIME_EVENT);
}

void TimeManage::cleanup() {
    myTimer.disconnect();
    callbacks_.clear();
}

}  // namespace framework
