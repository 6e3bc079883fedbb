// What a frame of the gem board costs while all 100 gems fall, against a bare full-screen blended copy on the same
// renderer. The goal is a ratio of at most 5.

#include <benchmark/benchmark.h>

#include "bench/Floor.h"
#include "life/managers/GameManage.h"
#include "runtime/render/MemoryScreen.h"
#include "tests/support/GemPlayer.h"
#include "tests/support/Player.h"

namespace {

/// The bottom row lands on the frame after.
constexpr int kFallingFrames = 50;
/// How far above its place each gem starts.
constexpr double kDrop = 200;

/// In a first drop most gems are still above the screen. This is the dearer case: all are in sight, and all move.
void liftAndDrop(gem::GemFrame& board) {
    for (const auto& each : board.allGemArray()) {
        gem::Gem& gem = board.getGem(each->w, each->h);
        gem.setPosition({gem::GemConfig::gemW * gem.w, gem::GemConfig::getGemY(gem.h) - kDrop});
    }
    board.newAllXY(true);
}

void gem_frame(benchmark::State& state) {
    support::GameDriver game;
    support::Player(game).beginLife();
    life::GameManage::instance().addGameView1();
    const support::GemPlayer player(game);
    player.waitForBoard();
    game.settle();

    runtime::MemoryScreen screen;
    screen.paintStage();
    bench::FrameRatio ratio(state);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFallingFrames == 0) liftAndDrop(player.board());
        ratio.measure([&] {
            game.step();
            if (!screen.paintStage()) state.SkipWithError("the gems did not move");
        });
    }
    ratio.report();
}
BENCHMARK(gem_frame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
