/*
 * Repeats a check through a chain of one-shot timers, each set by the tick before it.
 */
#include "runtime/system/Polling.h"

#include "runtime/core/Scheduler.h"

namespace runtime {
namespace {

struct Poll : Connection::Link {
    double interval = 0;
    std::function<bool()> finished;
};

void schedule(const std::shared_ptr<Poll>& poll) {
    const auto tick = [poll] {
        if (poll->connected && !poll->finished()) schedule(poll);
    };
    // The tick's copy of the pointer keeps the Poll alive between timers; a cleared `connected`
    // ends the chain before `finished` is called again.
    Scheduler::instance().after(poll->interval, tick).detach();
}

}  // namespace

Connection pollUntil(double milliseconds, std::function<bool()> finished) {
    const auto poll = std::make_shared<Poll>();
    poll->interval = milliseconds;
    poll->finished = std::move(finished);
    schedule(poll);
    return Connection(poll);
}

}  // namespace runtime
