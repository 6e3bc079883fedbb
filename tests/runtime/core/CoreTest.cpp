/*
 * Checks the pieces that the rest of the runtime stands on: number conversion, objects that live
 * as long as a run, signals and the scheduler. Time is moved by hand through advance() and step(),
 * so the timer checks do not wait for a clock.
 */
#include <cmath>

#include "runtime/core/Lifetime.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Scheduler.h"
#include "tests/support/RunTest.h"

namespace runtime {
namespace {

TEST(Numbers, RealsBecomeIntegersTowardZeroAndNeverWrap) {
    const std::pair<double, int> cases[] = {
        {2.9, 2}, {-2.9, -2}, {std::nan(""), 0}, {1e12, INT32_MAX}, {-HUGE_VAL, INT32_MIN}};
    for (const auto& [real, integer] : cases) EXPECT_EQ(toInt(real), integer) << real;
    EXPECT_EQ(toInt64(1e30), INT64_MAX);
}

TEST(Numbers, TextsReadBackTheSame) {
    for (const char* text : {"12", "0.5", "-3.25", "3000000000", "0.30000000000000004", "NaN", "-Infinity"}) {
        EXPECT_EQ(toText(toNumber(text)), text);
    }
    EXPECT_EQ(toNumber(" +7 "), 7);
    EXPECT_EQ(toNumber(""), 0);
    for (const char* text : {"abc", "12x", "-", "inf", "--1"}) EXPECT_TRUE(std::isnan(toNumber(text))) << text;
}

TEST(RunScope, ANewScopeStartsAfresh) {
    struct Counter {
        int count = 0;
    };
    for (int launch = 0; launch < 2; ++launch) {
        const RunScope scope;
        // Were the counter to outlive its scope, the second launch would read 2 here.
        EXPECT_EQ(++runLong<Counter>().count, 1);
    }
    EXPECT_EQ(runLongIfAlive<Counter>(), nullptr);
}

TEST(Signal, ListenersMayChangeTheListWhileItIsWalked) {
    Signal<> signal;
    std::string heard;
    Connection second;
    Connection late;
    // In the first emit this listener drops the second before its turn and adds the third, which
    // is not called until the next emit. That gives "1", then "13", hence "113". The check of late
    // keeps the second emit from connecting it anew.
    const Connection first = signal.connect([&] {
        heard += "1";
        second.disconnect();
        if (!late.connected()) late = signal.connect([&] { heard += "3"; });
    });
    second = signal.connect([&] { heard += "2"; });
    signal.emit();
    signal.emit();
    EXPECT_EQ(heard, "113");
}

using SchedulerTest = support::RunTest;

TEST_F(SchedulerTest, TimersKeepTimeAndCanBeCancelled) {
    auto& scheduler = Scheduler::instance();
    int ticks = 0;
    Lifetime owner;
    const Connection ticking = scheduler.every(1000, [&] { ++ticks; });
    scheduler.after(500, owner.guard([] { ADD_FAILURE() << "its owner has ended"; })).detach();
    owner.end();

    scheduler.advance(3000);
    EXPECT_EQ(ticks, 3);
    EXPECT_NEAR(scheduler.idleMilliseconds().value(), 1000, 0.01);

    // A minute passes in one step, yet the timer of one second ticks once over both steps: missed
    // periods are not made up.
    scheduler.step(60'000);
    scheduler.step();
    EXPECT_EQ(ticks, 4);
}

}  // namespace
}  // namespace runtime
