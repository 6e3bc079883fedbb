// What a month costs in a long life, on the shipped workbook and with lives that autoplay has lived.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "bench/Timing.h"
#include "framework/store/LocalStoreManage.h"
#include "life/actions/StatusActions.h"
#include "life/managers/GameAssetsManage.h"
#include "life/state/GameData.h"
#include "life/state/SlotTable.h"
#include "life/workbook/EmbeddedWorkbook.h"
#include "runtime/core/Environment.h"
#include "runtime/core/Random.h"
#include "runtime/io/FileDescriptor.h"
#include "runtime/io/Files.h"
#include "tests/support/Scratch.h"
#include "tools/autoplay/Lives.h"

namespace {

using namespace life;

constexpr int kOld = 80;
constexpr int kYoung = 25;
constexpr int kMostAttempts = 50;
/// Each month adds to the diary, so a run is kept short enough for the life to stay the size it was.
constexpr int kMonthsMeasured = 240;
constexpr int kRoundsMeasured = 20;

/// Samples of one duration.
class Timings {
public:
    /// Gives the work's time in seconds.
    double measure(const auto& work) { return samples_.emplace_back(bench::millisecondsOf(work)) / 1000; }
    double medianMilliseconds() const { return bench::medianOf(samples_); }

private:
    std::vector<double> samples_;
};

/// A run with its store in a folder of its own.
class Run {
public:
    Run() {
        runtime::Environment::instance().dataFolder = folder.path();
        GameAssetsManage::instance().xls = embeddedWorkbook();
        GameAssetsManage::instance().init();
        runtime::Random::instance().seed(1);
    }

    /// Fills the slot with a careful life of this age, and leaves it in play.
    void liveUntil(int slot, int age) {
        for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
            GameData::allUserLocalData().erase(slot);
            game_.play(slot);
            autoplay::LifeStory story{.strategy = autoplay::Strategy::Career};
            autoplay::playOn(story, game_, age);
            if (gameData().roleOverState == 0) return;
        }
        throw std::runtime_error("no life reached " + runtime::toText(age));
    }
    void play(int slot) { game_.play(slot); }

    /// Keeps her alive and of this age, with nothing on the screen.
    void hold(int age) {
        GameData& life = gameData();
        life.setSXValue(Attr::Age, life.month == Month::December ? age - 1 : age);
        for (const int vital : {Attr::Health, Attr::Mood}) life.setSXValue(vital, 80);
        game_.layer().closeAllWindows();
    }

    support::ScratchFolder folder;

private:
    runtime::RunScope scope_;
    HeadlessGame game_;
};

void writeSyncAndRename(const std::string& path, runtime::ByteView bytes) {
    const std::string temporary = path + ".new";
    runtime::FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
    if (!file || !file.writeAll(bytes) || ::fsync(file.number()) != 0 || !file.close() ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Goal: with four lives of 80 in the store, at most 3 times the bare write, sync and rename of the same bytes.
void month_and_save(benchmark::State& state) {
    Run run;
    for (int slot = 1; slot <= SlotTable::kSlots; ++slot) run.liveUntil(slot, kOld);

    // The store is opened only now, so that living the lives saved nothing.
    const runtime::Value lives = GameData::allUserLocalData().toValue();
    SlotTable::openStore();
    GameData::allUserLocalData().replace(lives);
    run.play(1);
    state.counters["diary_entries"] = static_cast<double>(gameData().allRiJiList.size());
    const std::string store = run.folder / (framework::LocalStoreManage::instance().gameName + ".save");

    Timings months, bareWrites;
    for (auto _ : state) {
        run.hold(kOld);
        state.SetIterationTime(months.measure(StatusActions::onNextOK));
        const runtime::Bytes saved = runtime::readFile(store).value();
        bareWrites.measure([&] { writeSyncAndRename(run.folder / "bare", saved); });
        state.counters["store_MB"] = static_cast<double>(saved.size()) / 1e6;
    }
    state.counters["month_ms"] = months.medianMilliseconds();
    state.counters["bare_write_ms"] = bareWrites.medianMilliseconds();
    state.counters["ratio"] = months.medianMilliseconds() / bareWrites.medianMilliseconds();
}
BENCHMARK(month_and_save)->UseManualTime()->Iterations(kMonthsMeasured)->Unit(benchmark::kMillisecond);

// Goal: without its save, a month at 80 costs at most twice one at 25. The two take turns, a year at a time.
void month_at_80_vs_25(benchmark::State& state) {
    Run run;
    run.liveUntil(1, kOld);
    run.liveUntil(2, kYoung);

    const auto liveAYear = [&run](int slot, int age, Timings& timings) {
        run.play(slot);
        double seconds = 0;
        for (int month = 0; month < kMonthsPerYear; ++month) {
            run.hold(age);
            seconds += timings.measure([] {
                gameData().addMonth();
                benchmark::DoNotOptimize(gameData().getRiJiArray());
            });
        }
        return seconds / kMonthsPerYear;
    };
    Timings old, young;
    for (auto _ : state) {
        state.SetIterationTime(liveAYear(1, kOld, old));
        liveAYear(2, kYoung, young);
    }
    state.counters["at_80_ms"] = old.medianMilliseconds();
    state.counters["at_25_ms"] = young.medianMilliseconds();
    state.counters["ratio"] = old.medianMilliseconds() / young.medianMilliseconds();
}
BENCHMARK(month_at_80_vs_25)->UseManualTime()->Iterations(kRoundsMeasured)->Unit(benchmark::kMillisecond);

}  // namespace
