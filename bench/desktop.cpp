// The real executable, watched from outside under Xvfb: how long it takes to start, and what it costs while it waits.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench/BareWindow.h"
#include "bench/Timing.h"
#include "framework/store/LocalStoreManage.h"
#include "life/state/SlotTable.h"
#include "runtime/value/Cbor.h"
#include "tests/support/DesktopPlayer.h"
#include "tests/support/LivedLife.h"

namespace {

using namespace support;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using bench::medianOf;

constexpr char kGame[] = ZHIYU_PACKAGE_FOLDER "/zhiyu";

/// The most that a start has to read: a long life in every slot.
runtime::Bytes fullStore() {
    constexpr int kAge = 80;
    runtime::Value store = storeOfLivedLife(autoplay::Strategy::Career, kAge, 1);
    runtime::Value& slots = store.entry(framework::LocalStoreManage::ALL_DATA);
    for (int slot = 2; slot <= life::SlotTable::kSlots; ++slot) slots.set(runtime::toText(slot), slots["1"]);
    return runtime::toCbor(store);
}

// The two programs take turns, so that both meet the same machine load.
void start_to_home(benchmark::State& state) {
    const VirtualDesktop desktop;
    DesktopPlayer player(desktop);
    plantStore(player.saveFolder(), fullStore());
    const runtime::Pixels empty = desktop.capture();
    const auto startOnEmptyScreen = [&] {
        await("an empty screen", [&] { return desktop.capture() == empty; });
        return Clock::now();
    };

    std::vector<double> bareStarts;
    std::vector<double> gameStarts;
    for (auto _ : state) {
        {
            const auto start = startOnEmptyScreen();
            const bench::BareWindow bare(desktop);
            bareStarts.push_back(Seconds(Clock::now() - start).count());
        }
        const auto start = startOnEmptyScreen();
        player.launch(kGame);
        player.awaitHome();
        gameStarts.push_back(Seconds(Clock::now() - start).count());
        state.SetIterationTime(gameStarts.back());
        player.quit();
    }
    state.counters["bare_ms"] = 1000 * medianOf(bareStarts);
    state.counters["game_ms"] = 1000 * medianOf(gameStarts);
    state.counters["ratio"] = medianOf(gameStarts) / medianOf(bareStarts);
}
BENCHMARK(start_to_home)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Of all the threads of the process.
double processorSecondsOf(const Process& process) {
    clockid_t clock{};
    timespec used{};
    if (::clock_getcpuclockid(process.id(), &clock) != 0 || ::clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("cannot read the game's processor time");
    }
    return Seconds(std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec)).count();
}

/// SDL has a thread of this name for as long as the sound device is open.
bool playsSound(const Process& process) {
    for (const auto& thread : std::filesystem::directory_iterator("/proc/" + std::to_string(process.id()) + "/task")) {
        std::string name;
        std::ifstream(thread.path() / "comm") >> name;
        if (name.starts_with("SDLAudio")) return true;
    }
    return false;
}

void idle_cpu_percent(benchmark::State& state) {
    constexpr Seconds kWatched{10};
    // A desktop's usual driver with a device that takes the music as fast as it comes, so that it is soon over.
    const ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    const ScopedVariable device("AUDIODEV", "null");
    const VirtualDesktop desktop;
    DesktopPlayer player(desktop);
    const Process& game = player.launch(kGame);
    await("the music", [&] { return playsSound(game); });
    player.reachStatusScreen();
    await("the end of the music", [&] { return !playsSound(game); });

    for (auto _ : state) {
        const double before = processorSecondsOf(game);
        std::this_thread::sleep_for(kWatched);
        state.counters["percent"] = 100 * (processorSecondsOf(game) - before) / kWatched.count();
    }
}
BENCHMARK(idle_cpu_percent)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
