/*
 * Runs the random player for a fixed number of inputs from five starting points in a life, and
 * requires that no errors are logged, no store is set aside as damaged and at least one month
 * passes. A later start is planted as a store on disk before the monkey launches the game, so it
 * comes in through ordinary loading. A last test veils the whole screen and expects the monkey to
 * report the dead end.
 */
#include "tests/endurance/Monkey.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "runtime/core/Scheduler.h"
#include "runtime/value/Cbor.h"
#include "tests/support/LivedLife.h"
#include "tests/support/Rounds.h"

namespace {

using namespace support;
using autoplay::Strategy;

constexpr int kInputsARound = 2500;

/// Where the monkey takes over. An age of 0 is a first launch.
struct Start {
    const char* name;
    Strategy strategy;
    int age;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class Monkeys : public testing::TestWithParam<Start> {};

TEST_P(Monkeys, FindNoCrashAndNoDeadEnd) {
    const Start& start = GetParam();
    for (Rounds round(1); round.next();) {
        std::printf("round %ld: ", round.number());
        // Without a line break the text could stay in the buffer, and a crash during play would
        // lose the number of the round.
        std::fflush(stdout);
        // The ages stay below 1000, so starts do not share a seed: round seed 7 at age 25 gives
        // 7025.
        const std::uint64_t seed = round.seed() * 1000 + start.age;
        GameDriver game({.seed = seed});
        if (start.age > 0)
            plantStore(game.dataFolder(), runtime::toCbor(storeOfLivedLife(start.strategy, start.age, seed)));
        // The inverted seed keeps the monkey's dice from running in step with the game's.
        Monkey monkey(game, ~seed);
        monkey.play(kInputsARound);

        const Monkey::Tally& tally = monkey.tally();
        std::printf("%d inputs, %d months, %d launches, %d searches, windows", tally.inputs, tally.months,
                    tally.launches, tally.searches);
        for (const std::string& window : tally.windows) std::printf(" %s", window.c_str());
        std::printf("\n");
        ASSERT_THAT(game.errors, testing::IsEmpty());
        ASSERT_FALSE(std::filesystem::exists(storeFileIn(game.dataFolder()) + ".damaged-1"));
        EXPECT_GT(tally.months, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(From, Monkeys,
                         testing::Values(Start{"FirstLaunch", Strategy::Idle, 0},
                                         Start{"Courtship", Strategy::Family, 25},
                                         Start{"Family", Strategy::Family, 42},
                                         Start{"Business", Strategy::Business, 50},
                                         Start{"OldAge", Strategy::Career, 76}),
                         testing::PrintToStringParamName());

TEST(Monkey, KnowsADeadEnd) {
    GameDriver game;
    game.options.beforeStart = [&game] {
        const auto coverEverything = [&game] {
            const auto veil = std::make_shared<runtime::Sprite>();
            veil->graphics().fillRect(runtime::Stage::kArea, 0);
            game.show(veil);
        };
        // Put off to a later turn of the scheduler, because beforeStart comes too early for the
        // veil to lie over what the start shows.
        runtime::Scheduler::instance().after(0, coverEverything).detach();
    };
    EXPECT_THAT([&] { Monkey(game, 1).play(1); },
                testing::ThrowsMessage<DriverError>(testing::HasSubstr("a dead end")));
}

}  // namespace
