/*
 * Plays a whole life through the screen with a careful player, up to the summary, then relaunches
 * to see that the ended life was stored. What the screen says is checked against the name and age
 * in the game data. The long form keeps her cared for throughout, while the short one stops at 24.
 */
#include "life/records/Attr.h"
#include "life/state/GameData.h"
#include "tests/support/CarefulPlayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/LifeSetup.h"
#include "tests/support/Rounds.h"

namespace {

using namespace life;
using namespace support;

/// In the short form she stops taking care of herself at this age.
constexpr int kLetsHerselfGo = 24;

TEST(WholeLife, IsPlayedByTapsFromConsentToTheSummary) {
    for (Rounds round(1); round.next();) {
        GameDriver game({.seed = round.seed()});
        CarefulPlayer player(game, round.seed());
        player.beginLife();
        player.liveToTheEnd(Rounds::isLongForm() ? CarefulPlayer::kAlways : kLetsHerselfGo);

        // Copied before the relaunch, so that the stored life is compared with what was played.
        const std::string name = gameData().name;
        const int age = gameData().year;
        std::printf("round %ld: %d months, to the age of %d\n", round.number(), gameData().months, age);
        EXPECT_GT(valueOf(Attr::HighestSalary), 0) << "she has had a home and a job";
        EXPECT_TRUE(player.topWindowSays(std::to_string(age) + "岁")) << game.describe();

        player.press("onBackHome");
        game.relaunch();
        player.press("onPlay");
        EXPECT_TRUE(game.sees(name + "(已离世)\r" + std::to_string(age))) << game.describe();
        EXPECT_EQ(game.errors, std::vector<std::string>());
    }
}

}  // namespace
