// What a frame costs while a list scrolls over the status screen, against a bare full-screen blended copy on the same
// renderer. The goal is a ratio of at most 5. Also what a broadcast costs when nothing has changed.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/Floor.h"
#include "life/records/Rows.h"
#include "life/state/Shared.h"
#include "runtime/input/Input.h"
#include "runtime/render/MemoryScreen.h"
#include "tests/support/LifeSetup.h"
#include "tests/support/Player.h"

namespace {

/// The finger goes up and down the list, so many pixels a frame and so many frames each way.
constexpr double kFingerX = 240;
constexpr double kFingerSpeed = 6;
constexpr int kFramesOneWay = 60;
constexpr double kFingerHighest = 260;
constexpr double kFingerLowest = kFingerHighest + kFingerSpeed * kFramesOneWay;

/// A life with the longest list of the game open over its menu and the status screen.
struct OpenList {
    OpenList() {
        const support::Player player(game);
        player.beginLife();
        support::setDate(30, 5);
        player.openMenu(life::MenuId::Work);
        screen = std::make_unique<runtime::MemoryScreen>();
        screen->paintStage();
    }

    support::GameDriver game;
    std::unique_ptr<runtime::MemoryScreen> screen;
};

void list_frame(benchmark::State& state) {
    OpenList list;
    bench::FrameRatio ratio(state);
    auto& input = runtime::Input::instance();
    input.press({kFingerX, kFingerLowest});

    int frame = 0;
    for (auto _ : state) {
        const double y = kFingerHighest + kFingerSpeed * std::abs(++frame % (2 * kFramesOneWay) - kFramesOneWay);
        bool painted = false;
        ratio.measure([&] {
            input.move({kFingerX, y});
            list.game.step();
            painted = list.screen->paintStage();
        });
        if (!painted && frame > 2) state.SkipWithError("the list did not move");
    }
    ratio.report();
}
BENCHMARK(list_frame)->UseManualTime()->Unit(benchmark::kMillisecond);

void idle_broadcast(benchmark::State& state) {
    OpenList list;
    for (auto _ : state) {
        life::broadcastStateChange();
        if (list.screen->paintStage()) state.SkipWithError("a broadcast that changed nothing was painted");
    }
}
BENCHMARK(idle_broadcast)->Unit(benchmark::kMillisecond);

}  // namespace
