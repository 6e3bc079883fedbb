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

using bench::BareCopy;
using bench::millisecondsOf;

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
    // The copies have a screen of their own, and take turns with the frames so that both meet the same machine load.
    runtime::MemoryScreen bareScreen;
    BareCopy bare(bareScreen.sdlRenderer());
    auto& input = runtime::Input::instance();
    input.press({240, 620});

    double frames = 0;
    double copies = 0;
    int frame = 0;
    for (auto _ : state) {
        // The finger goes up and down at six pixels a frame.
        const double y = 260 + 6.0 * std::abs(++frame % 120 - 60);
        bool painted = false;
        const double cost = millisecondsOf([&] {
            input.move({240, y});
            list.game.step();
            painted = list.screen->paintStage();
        });
        if (!painted && frame > 2) state.SkipWithError("the list did not move");
        state.SetIterationTime(cost / 1000);
        frames += cost;
        copies += millisecondsOf([&] { bare.paint(); });
    }
    state.counters["bare_copy_ms"] = copies / frame;
    state.counters["ratio"] = frames / copies;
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
