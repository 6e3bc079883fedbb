// What a frame costs while a list scrolls over the status screen, against a bare full-screen blended copy on the same
// renderer. The goal is a ratio of at most 5. Also what a broadcast costs when nothing has changed.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "life/records/Rows.h"
#include "life/state/Shared.h"
#include "runtime/input/Input.h"
#include "runtime/render/MemoryScreen.h"
#include "tests/support/LifeSetup.h"
#include "tests/support/Player.h"

namespace {

using runtime::Stage;

/// A translucent picture of the screen's size.
class BareCopy {
public:
    explicit BareCopy(SDL_Renderer& renderer)
        : renderer_(renderer),
          texture_(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Stage::kWidth,
                                     Stage::kHeight),
                   SDL_DestroyTexture) {
        const std::vector<std::uint32_t> pixels(Stage::kWidth * Stage::kHeight, 0x80E5607F);
        SDL_UpdateTexture(texture_.get(), nullptr, pixels.data(), Stage::kWidth * sizeof pixels.front());
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    }

    void paint() {
        SDL_RenderCopy(&renderer_, texture_.get(), nullptr, nullptr);
        SDL_RenderFlush(&renderer_);
    }

private:
    SDL_Renderer& renderer_;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture_;
};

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

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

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
