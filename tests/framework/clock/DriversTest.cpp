/*
 * Checks how the once-a-second and once-a-frame drivers call their callbacks, by advancing the
 * scheduler by hand. Setting pause to false is what holds the callbacks, while the time event goes
 * on.
 */
#include "framework/clock/EnterFrameManage.h"
#include "framework/clock/TimeManage.h"
#include "framework/events/EventCore.h"
#include "framework/world/SystemManage.h"
#include "runtime/core/Scheduler.h"
#include "tests/support/RunTest.h"

namespace framework {
namespace {

using DriversTest = support::RunTest;
using runtime::Scheduler;

TEST_F(DriversTest, PausingHoldsTheCallbacksButNotTheTimeEvent) {
    int seconds = 0;
    int frames = 0;
    int announced = 0;
    BackFunction onSecond([&] { ++seconds; });
    BackFunction onFrame([&] { ++frames; });
    const auto listening = EventCore::myDataProxy().addEventListener("time_event", [&](const auto&) { ++announced; });
    // Adding a callback twice must not make it run twice, or the counts below would double.
    for (int twice = 0; twice < 2; ++twice) {
        TimeManage::instance().addBackFunction(onSecond);
        EnterFrameManage::instance().addBackFunction(onFrame);
    }
    // This callback was never given to TimeManage, and its place in the other driver must survive.
    TimeManage::instance().delBackFunction(onFrame);

    Scheduler::instance().advance(2000);
    SystemManage::instance().pause = false;
    Scheduler::instance().advance(3000);

    // Two seconds run at 60 frames each before the pause, and the event also counts the three
    // after it.
    EXPECT_EQ(seconds, 2);
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(announced, 5);
}

TEST_F(DriversTest, TheFrameDriverLetsTheGameSleepOnceItsCallbacksAreGone) {
    {
        BackFunction onFrame([] {});
        EnterFrameManage::instance().addBackFunction(onFrame);
        Scheduler::instance().step();
        EXPECT_EQ(Scheduler::instance().idleMilliseconds(), 0);
    }
    // The callback died with its block, and this step lets the driver notice. An empty idle time,
    // unlike 0, means that nothing is waiting.
    Scheduler::instance().step();
    EXPECT_FALSE(Scheduler::instance().idleMilliseconds());
}

}  // namespace
}  // namespace framework
