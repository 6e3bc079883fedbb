/*
 * Plays the gem board that a November sale opens inside a life, and checks what comes back with
 * the player: the score after a finished board, nothing after leaving or a replay. The constructor
 * builds a life in October, openTheSale() carries it into November and notes the savings,
 * GemPlayer's moves play the board, and expectTheLifeIsBack() closes each round trip. A second
 * sale in one life must reuse the graphics engine.
 */
#include "framework/gpu/GpuSystemManage.h"
#include "framework/world/WorldManage.h"
#include "gem/state/GameData.h"
#include "life/records/Types.h"
#include "runtime/core/Random.h"
#include "tests/support/GemPlayer.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace life;
using namespace support;

// PlayTest has to stay the first base: bases are built in this order, and GemPlayer is given a
// reference to the Driver within it.
class GemBoard : public PlayTest, public GemPlayer {
protected:
    /// A woman who has rented a home and opened a business in October.
    GemBoard() : GemPlayer(static_cast<Driver&>(*this)) {
        beginLifeAt(30, 10, 1000000);
        for (const int attribute : {Attr::EmotionalIntelligence, Attr::Mood, Attr::Health}) setValue(attribute, 100);
        // Both activities are looked up before either is opened, since the list is complete when
        // the loop starts.
        for (const int activity : {findOpenActivity(ActivityType::Rental), findActivity(ActivityType::Business)}) {
            openActivity(activity);
            press("btn/onOK");
            dismissUntil();
        }
    }

    /// Goes into November and accepts the sale. Only the board is left to chance.
    void openTheSale() {
        // Expects the life to stand in October. The savings are read last, so that they include
        // whatever the month's end changed.
        endMonth();
        dismissUntilText("年终大促");
        runtime::Random::instance().setSource({});
        tap("btn/onOK");
        waitForBoard();
        savings = valueOf(Attr::Money);
    }

    void expectTheLifeIsBack() {
        EXPECT_FALSE(hasBoard());
        // openTheSale() gave chance back, so luck is fixed again before the life runs on.
        withoutLuck();
        settle();
        dismissUntil();
        EXPECT_TRUE(canTap("onNext"));
    }

    double savings = 0;
};

TEST_F(GemBoard, NovembersScoreArrivesInHerSavingsAndNextYearTheBoardOpensWithoutLoading) {
    stage().fullScreenWidth = 1920;
    stage().fullScreenHeight = 1080;
    openTheSale();
    advance(700);
    shoot("gem-drop");
    EXPECT_EQ(find("onNext"), nullptr);
    settle();
    // The shift binds before the mask, which leaves bits 8 to 15 of the pixel: 0x123456 would give
    // 0x34, below the limit of 0x60.
    EXPECT_LT(render().at(8, 400) >> 8 & 0xFF, 0x60u) << "the night sky shows, and no clip of the life's";
    while (takeGroup() < 5) settle();
    // The loop stops right after a group of five or more without settling, so the shot catches the
    // removal under way.
    advance(200);
    shoot("gem-removal");
    playToTheEnd();
    settle();
    shoot("gem-end");
    EXPECT_THAT(textFaults(), testing::IsEmpty());

    const int score = std::stoi(textOf("scoreMc/txt"));
    const std::string best = textOf("highestScoreMc/txt");
    EXPECT_GT(gem::gameData().w2, gem::GameData::kUnitFactor) << "her income sets the factor";
    tapText("收下奖金");
    EXPECT_EQ(valueOf(Attr::Money), savings + score);
    expectTheLifeIsBack();
    EXPECT_EQ(framework::WorldManage::world().matrix(), runtime::Matrix{});

    const auto engine = framework::GpuSystemManage::instance().myGpu;
    const int modules = stage().numChildren();
    // Eleven months lead from November to the next October, where openTheSale() has to begin.
    for (int month = 0; month < 11; ++month) {
        setValue(Attr::Mood, 100);
        passMonths(1);
    }
    openTheSale();
    EXPECT_EQ(framework::GpuSystemManage::instance().myGpu, engine);
    EXPECT_EQ(stage().numChildren(), modules);
    EXPECT_EQ(find("onNext"), nullptr);
    EXPECT_EQ(textOf("scoreMc/txt"), "0");
    EXPECT_EQ(textOf("highestScoreMc/txt"), best);
    EXPECT_GT(takeGroup(), 0);
}

TEST_F(GemBoard, AReplayAndLeavingFromTheEndWindowForfeitTheScore) {
    openTheSale();
    playToTheEnd();
    tapText("再来一局");
    EXPECT_EQ(gemsLeft(), 100);
    EXPECT_EQ(find("onNext"), nullptr);
    playToTheEnd();
    tap("onCancel");
    EXPECT_EQ(valueOf(Attr::Money), savings);
    expectTheLifeIsBack();
}

TEST_F(GemBoard, SheCanPauseGoOnAndLeaveFromThePauseWindow) {
    openTheSale();
    settle();
    press("onPause");
    shoot("gem-pause");
    EXPECT_THROW(takeGroup(), DriverError);
    pressText("继续");
    EXPECT_GT(takeGroup(), 0);
    press("onPause");
    tap("onBack");
    EXPECT_EQ(valueOf(Attr::Money), savings);
    expectTheLifeIsBack();
    passMonths(1);
    EXPECT_EQ(gameData().month, 12);
}

TEST_F(GemBoard, QuittingInMidBoardLeavesALifeThatCanPlayItAgain) {
    openTheSale();
    takeGroup();
    relaunchAndContinue();
    withoutLuck();
    setDate(31, 10);
    openTheSale();
    // The board was never finished, so no best score was kept.
    EXPECT_EQ(textOf("highestScoreMc/txt"), "0");
    EXPECT_GT(takeGroup(), 0);
}

}  // namespace
