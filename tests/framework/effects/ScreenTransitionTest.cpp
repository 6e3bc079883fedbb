/*
 * Plays the screen transitions on a stage and samples pixel colours to see how far each has come.
 * The fixture puts a red scene in the game layer; a test starts a transition, which captures the
 * screen, and may swap the scene beneath with showScene. Stepping or advancing the driver then
 * moves the effect on. Each test ends with expectNothingLeft, so an overlay that stays behind
 * fails the test that made it.
 */
#include "framework/effects/ScreenTransition.h"
#include "framework/world/SystemManage.h"
#include "tests/framework/WorldTest.h"

namespace framework {
namespace {

constexpr runtime::Rgb kRed = 0xFF0000;
constexpr runtime::Rgb kBlue = 0x0000FF;
constexpr runtime::Rgb kWhite = 0xFFFFFF;
constexpr int kLayers = 5;

class ScreenTransitionTest : public WorldTest {
protected:
    ScreenTransitionTest() { showScene({0, 0, 200, 400}, kRed); }

    static void showScene(const runtime::Rect& area, runtime::Rgb color) {
        world().game->removeAllChild(false);
        addBox(world().game->addView("ExitUI")->body(), "scene", area, color);
    }

    // The document's own children are counted too, because a fade's overlay is added beside the
    // layers and not inside one.
    void expectNothingLeft() {
        EXPECT_EQ(document->numChildren(), kLayers);
        EXPECT_EQ(world().windows->numChildren() + world().effect->numChildren(), 0);
        driver.step();
        EXPECT_TRUE(isAsleep());
    }

    ScreenTransition& transition = ScreenTransition::instance();
};

TEST_F(ScreenTransitionTest, TheOldSceneFadesOverTheNewInTwentyUnpausedFrames) {
    transition.alphaEffect();
    showScene({0, 0, 480, 600}, kBlue);
    // Frames count while pause is true, so these 30 leave the fade untouched. White at x=300
    // belongs to the captured picture, which still hides the new blue scene there.
    SystemManage::instance().pause = false;
    driver.step(30);
    EXPECT_EQ(colorAt(100, 200), kRed);
    EXPECT_EQ(colorAt(300, 200), kWhite);

    SystemManage::instance().pause = true;
    driver.step(10);
    driver.shoot("fade");
    // Ten of twenty frames leave about half of red's 255.
    EXPECT_NEAR(colorAt(100, 200) >> 16, 128, 2);
    driver.step(9);
    EXPECT_EQ(document->numChildren(), kLayers + 1);
    driver.step();
    EXPECT_EQ(colorAt(100, 200), kBlue);
    expectNothingLeft();
}

TEST_F(ScreenTransitionTest, ASecondFadeCapturesTheFirstAndMayRise) {
    transition.alphaEffect();
    showScene({0, 0, 480, 600}, kBlue);
    driver.step(10);
    const runtime::Rgb halfway = colorAt(100, 200);
    // The new capture includes the unfinished fade, so the colour must not jump.
    transition.init();
    EXPECT_EQ(colorAt(100, 200), halfway);
    driver.step(10);
    driver.shoot("rising-fade");
    EXPECT_EQ(document->children().back()->y(), -10);
    driver.step(10);
    expectNothingLeft();
}

TEST_F(ScreenTransitionTest, ThePageFlipsToTheNewSceneUnmirrored) {
    transition.addRotationEffect();
    // A call during a running flip adds no second page.
    transition.addRotationEffect();
    EXPECT_EQ(world().effect->numChildren(), 1);
    showScene({0, 0, 200, 400}, kBlue);
    driver.advance(200);
    driver.shoot("flip-out");
    EXPECT_EQ(colorAt(160, 200), kRed);
    EXPECT_LT(colorAt(470, 600), 0x808080u);
    driver.advance(500);
    driver.shoot("flip-in");
    EXPECT_EQ(colorAt(160, 200), kBlue);
    // Mirrored, the 200-wide scene would cover x 280 to 480 and make this point blue.
    EXPECT_EQ(colorAt(320, 200), kWhite);
    driver.advance(300);
    expectNothingLeft();
}

TEST_F(ScreenTransitionTest, AFlipThatWasCutShortDoesNotStopTheNext) {
    transition.addRotationEffect();
    driver.advance(200);
    // This also kills the flip's ending, yet the next call must not take the old flip for a
    // running one.
    TweenManage::instance().killAll();
    transition.addRotationEffect();
    driver.advance(1000);
    expectNothingLeft();
}

TEST_F(ScreenTransitionTest, ABlurredBarSweepsOutAndFades) {
    transition.addBackGroundBlurFilter();
    driver.step(4);
    driver.shoot("bar");
    // At y=600 the samples lie below the 400-high red box, so they show the bar over plain white.
    EXPECT_LT(colorAt(100, 600), colorAt(350, 600));
    EXPECT_LT(colorAt(350, 600), colorAt(470, 600));
    driver.advance(1300);
    expectNothingLeft();
}

TEST_F(ScreenTransitionTest, FadesThroughBlackWithoutTakingTapsAndThenCallsBack) {
    int calls = 0;
    transition.addBackGroundAlpha([&] { ++calls; });
    driver.advance(500);
    EXPECT_EQ(colorAt(100, 200), 0x000000u);
    EXPECT_TRUE(driver.canTap("scene"));
    driver.advance(500);
    driver.shoot("through-black");
    EXPECT_EQ(calls, 0);
    driver.advance(1000);
    EXPECT_EQ(calls, 1);
    expectNothingLeft();
}

}  // namespace
}  // namespace framework
