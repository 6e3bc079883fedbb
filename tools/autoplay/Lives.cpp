/*
 * Plays whole lives and gathers their stories, here and in forked processes. A life runs on
 * process-wide state (workbook, random generator, game data), which is set up afresh before the
 * first month. The player then spends a month, the hands move it on and the biographer closes it,
 * in that order, until the life ends. A batch is cut into shares: children live all but the first
 * and hand their stories back as CBOR in temporary files.
 */
#include "tools/autoplay/Lives.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>

#include "framework/data/FieldTable.h"
#include "life/managers/DataManage.h"
#include "life/managers/GameAssetsManage.h"
#include "life/records/MessageParameter.h"
#include "life/state/GameData.h"
#include "runtime/core/Console.h"
#include "runtime/core/Random.h"
#include "runtime/value/Cbor.h"
#include "tools/autoplay/Biographer.h"
#include "tools/autoplay/PlainText.h"

namespace autoplay {
namespace {

using Stories = std::vector<LifeStory>;
using StoriesCodec = framework::FieldCodec<Stories>;

/// The title of the box that ends a life, above its cause.
constexpr const char* kEndTitle = "......";

void printDiary(std::ostream& out) {
    const life::GameData& life = life::gameData();
    out << life.name << "\n";
    for (const auto& entry : life.allRiJiList) {
        if (!entry->getInfoString().empty()) out << plainText(entry->getTimeInfoString()) << "\n";
    }
    // The box that ended her life, which the diary does not keep.
    if (life.roleOverState > 0) {
        // An event's cause starts on a line of its own below its awards, which are often none.
        std::string cause = plainText(life.roleOverString);
        // A leading line break has become a blank in plainText(). With nothing but blanks,
        // find_first_not_of gives npos and the whole text goes.
        cause.erase(0, cause.find_first_not_of(' '));
        out << "  [" << life.year << "岁" << life.month << "月]  (shown) " << kEndTitle << "  " << cause << "\n";
    }
    out << plainText(life::DataManage::instance().getRoleOverString()) << "\n";
}

/// A process that lives its share of the lives and leaves their stories in a temporary file. One process has only one
/// run at a time, so threads would not do.
class Worker {
public:
    // The file is opened before the fork, so parent and child share it. The parent returns at
    // once, while the child does its work here and exits without leaving the constructor. If no
    // file can be had, nothing is forked and the same error is thrown.
    template <class Work>
    explicit Worker(Work work) : results_(std::tmpfile(), std::fclose), process_(results_ ? ::fork() : -1) {
        if (process_ < 0) throw std::runtime_error("cannot start a worker");
        if (process_ > 0) return;
        runtime::CborWriter writer;
        StoriesCodec::write(writer, work());
        // _exit() does not flush stdio, so the file is flushed by hand; a failed flush becomes
        // status 1, which finish() throws on.
        std::fwrite(writer.bytes().data(), 1, writer.bytes().size(), results_.get());
        ::_exit(std::fflush(results_.get()) == 0 ? 0 : 1);
    }

    Stories finish() {
        int status = 0;
        if (::waitpid(process_, &status, 0) < 0 || status != 0) throw std::runtime_error("a worker crashed");
        std::fseek(results_.get(), 0, SEEK_END);
        runtime::Bytes bytes(static_cast<std::size_t>(std::ftell(results_.get())));
        std::rewind(results_.get());
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), results_.get()));
        Stories stories;
        StoriesCodec::read(stories, runtime::parseCbor(bytes).value());
        return stories;
    }

private:
    // Must stay declared before process_, whose initialiser tests it.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> results_;
    pid_t process_;
};

}  // namespace

void playOn(LifeStory& story, life::HeadlessGame& game, int untilAge) {
    playOn(story, game, [untilAge] { return life::gameData().year >= untilAge; });
}

void playOn(LifeStory& story, life::HeadlessGame& game, const std::function<bool()>& reached) {
    const auto onFault = runtime::Console::instance().failed.connect([&](const auto& line) { story.fault = line; });
    const auto player = Player::make(story.strategy, game);
    Biographer biographer(story, player->hands);
    try {
        player->hands.backToStatusScreen();
        // `reached` is asked last and before the month is played, so a condition that already
        // holds plays none.
        while (!player->hands.isLifeOver() && life::gameData().year < kOldestAge && !reached()) {
            player->spendMonth();
            player->hands.nextMonth();
            biographer.closeMonth();
        }
    } catch (const std::exception& fault) {
        story.fault = fault.what();
    }
    biographer.closeLife();
}

LifeStory liveALife(const Workbook& workbook, Strategy strategy, std::int64_t seed, std::ostream* diary) {
    const runtime::RunScope run;
    life::GameAssetsManage::instance().myXLSData = workbook;
    // Seeding comes before the game is built, so that draws made from then on follow from the
    // seed.
    runtime::Random::instance().seed(static_cast<std::uint64_t>(seed));
    life::HeadlessGame game;
    game.play(1);

    LifeStory story{.seed = seed, .strategy = strategy};
    playOn(story, game);
    if (diary) printDiary(*diary);
    return story;
}

Stories liveLives(const Workbook& workbook, const std::vector<Strategy>& strategies, std::int64_t seed, int count,
                  int jobs) {
    // The bounds leave no gap or overlap: 10 lives in 3 jobs give 0-2, 3-5 and 6-9. Seed and
    // strategy follow the overall index, so the number of jobs does not change which lives are
    // lived. `jobs` must be at least 1 and `strategies` not empty.
    const auto share = [&](int job) {
        Stories stories;
        for (int index = count * job / jobs; index < count * (job + 1) / jobs; ++index) {
            stories.push_back(liveALife(workbook, strategies[index % strategies.size()], seed + index));
        }
        return stories;
    };
    std::vector<Worker> workers;
    for (int job = 1; job < jobs; ++job) workers.emplace_back([&] { return share(job); });
    Stories stories = share(0);
    // Collecting in job order keeps the stories in order of their seeds.
    for (Worker& worker : workers) {
        for (LifeStory& story : worker.finish()) stories.push_back(std::move(story));
    }
    return stories;
}

}  // namespace autoplay
