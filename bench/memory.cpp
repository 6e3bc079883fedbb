// The memory of whole lives, played by taps in a real window under Xvfb, with the film and the sound. It is this
// process's own resident memory, the player's included, so run one benchmark to a process.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/BareWindow.h"
#include "life/state/GameData.h"
#include "runtime/core/Scheduler.h"
#include "runtime/device/Window.h"
#include "runtime/tween/Tweens.h"
#include "tests/support/CarefulPlayer.h"

namespace {

using namespace support;

/// The game in a window, on the driver's clock, at the home screen of its first launch.
class GameInAWindow {
public:
    GameInAWindow() {
        constexpr double kLongerThanTheFilm = 30'000;
        game_.launch();
        runtime::Scheduler::instance().enterFrame.connect([this] { showFrame(); }).detach();
        game_.tap("onOK");
        game_.advance(kLongerThanTheFilm);
        player_.press("onExit");
    }

    /// From the home screen through a life in the first slot, which is emptied again, and back. The answer is the
    /// number of its months.
    int liveALife() {
        player_.press("onPlay");
        player_.pressText("就叫这个名字");
        player_.liveToTheEnd();
        const int months = life::gameData().months;
        player_.press("onBackHome");
        player_.press("onPlay");
        player_.pressText(life::gameData().name);
        player_.dismissUntil();
        for (const char* button : {"onSet", "onNewGame", "onOK"}) player_.press(button);
        // These grow, but are the driver's notes and not the game's.
        game_.sounds.clear();
        game_.nativeCalls.clear();
        return months;
    }

private:
    // Of a movement only some frames are painted, or a life would take minutes.
    void showFrame() {
        constexpr int kStride = 20;
        if (runtime::Tweens::instance().busy() && ++frames_ % kStride != 0) return;
        window_.handleEvents();
        window_.present();
    }

    ScopedVariable sound_{"SDL_AUDIODRIVER", "dummy"};
    runtime::Window window_{"栀屿物语"};
    GameDriver game_{{.headless = false}};
    // She marries, has a child and runs a business, so that the life also opens the gem board and its scene each
    // November: a single life that never leaves the menus would leave out the screens that hold the most.
    CarefulPlayer player_{game_, 1, {.family = true, .business = true}};
    int frames_ = 0;
};

void memory_over_bare_mb(benchmark::State& state) {
    const VirtualDesktop desktop;
    const double bare = bench::BareWindow(desktop).peakMegabytes();
    for (auto _ : state) state.counters["months"] = GameInAWindow().liveALife();
    state.counters["bare_mb"] = bare;
    state.counters["mb"] = megabytesOf(::getpid(), "VmHWM") - bare;
}
BENCHMARK(memory_over_bare_mb)->Iterations(1)->Unit(benchmark::kSecond);

void memory_growth_percent(benchmark::State& state) {
    const VirtualDesktop desktop;
    GameInAWindow game;
    std::vector<double> after;
    for (auto _ : state) {
        state.counters["months"] += game.liveALife();
        after.push_back(megabytesOf(::getpid(), "VmRSS"));
    }
    state.counters["first_mb"] = after.front();
    state.counters["last_mb"] = after.back();
    state.counters["percent"] = 100 * (after.back() / after.front() - 1);
}
BENCHMARK(memory_growth_percent)->Iterations(10)->Unit(benchmark::kSecond);

}  // namespace
