/*
 * Runs tweens and colour presets on one box and checks where it ends up, by its properties or by
 * the colour of single pixels. The tests move the clock by hand, so they can stop at an exact
 * point of a tween. Pixels are taken inside the box, or one pixel past its right edge where a glow
 * or a rim would show.
 */
#include "tests/framework/WorldTest.h"

namespace framework {
namespace {

class TweenManageTest : public WorldTest {
protected:
    runtime::Clip& box = addBox(world().game->body(), "box", {0, 0, 100, 100});
};

// The first tween is stopped half way: x stays at 50 and its callback never runs. The call through
// the instance leaves the running one alone, so y and alpha both arrive.
TEST_F(TweenManageTest, TheStaticTweenReplacesEarlierOnesAndTheInstancesJoinsThem) {
    TweenManage::to(box, 1, {.x = 100, .ease = runtime::ease::linear}, [] { ADD_FAILURE(); });
    driver.advance(500);
    TweenManage::to(box, 1, {.y = 100});
    TweenManage::instance().to(box, 1, {.alpha = 0});
    driver.advance(1000);
    EXPECT_NEAR(box.x(), 50, 0.01);
    EXPECT_EQ(box.y(), 100);
    EXPECT_EQ(box.alpha(), 0);
}

// The effect beats the linear ease: half way, circOut gives about 0.866, so x is near 86.6 and not
// 50. The callback in the options replaces the one passed as an argument.
TEST_F(TweenManageTest, TheOptionsOwnCallbackAndEffectWin) {
    bool completed = false;
    TweenManage::to(box, 1,
                    {.x = 100, .ease = runtime::ease::linear, .effect = 1, .onComplete = [&] { completed = true; }},
                    [] { ADD_FAILURE(); });
    driver.advance(500);
    EXPECT_NEAR(box.x(), 100 * runtime::ease::circOut(0.5), 0.01);
    driver.advance(500);
    EXPECT_TRUE(completed);
}

// The box collapses to the point at once, before the clock moves, and takes 200 ms in either
// direction.
TEST_F(TweenManageTest, AWindowGrowsOutOfAPointAndShrinksBack) {
    TweenManage::instance().openWin(box, {});
    EXPECT_EQ(box.boundsInParent(), (runtime::Rect{380, 315, 0, 0}));
    driver.advance(200);
    EXPECT_EQ(box.boundsInParent(), (runtime::Rect{0, 0, 100, 100}));
    TweenManage::instance().closeWin(box, {});
    driver.advance(200);
    EXPECT_EQ(box.boundsInParent(), (runtime::Rect{380, 315, 0, 0}));
}

// No time passes before the first two checks, so these presets must act without a tween. Undoing
// them is given 500 ms.
TEST_F(TweenManageTest, ColourPresetsActAtOnceAndCanBeUndone) {
    TweenManage::addBlackColor(box);
    EXPECT_EQ(colorAt(50, 50), 0x000000u);
    TweenManage::addMB(box, 0x0000FF);
    EXPECT_EQ(colorAt(100, 50), 0x0000FFu);
    TweenManage::backColorInit(box);
    driver.advance(500);
    EXPECT_EQ(colorAt(50, 50), 0xE5607Fu);
    EXPECT_EQ(colorAt(100, 50), 0xFFFFFFu);
}

// Three presets run on the same box without stopping one another. The bounce ends at 1.5 times the
// size, hence 150.
TEST_F(TweenManageTest, MovingPresetsReachTheirEnds) {
    box.setTotalFrames(10);
    TweenManage::movePosition(box, 30, 40, 1);
    TweenManage::changeFrame(box, 7);
    TweenManage::addScaleBounce(box);
    driver.advance(1000);
    EXPECT_EQ(box.boundsInParent(), (runtime::Rect{30, 40, 150, 150}));
    EXPECT_EQ(box.currentFrame(), 7);
}

TEST_F(TweenManageTest, PulsesGoThereAndBackUntilTheyAreKilled) {
    TweenManage::heartbeatEffect(box, 2, 2, 0.5);
    TweenManage::addGlowGif(box);
    // Each half of the pulse takes 0.5 s. After 2.5 s five halves are done and the box is at
    // double size, so x = 200 is just outside it; after six halves it is back at 100.
    driver.advance(2500);
    EXPECT_NEAR(box.scaleX(), 2, 0.01);
    EXPECT_EQ(colorAt(200, 50), 0xFF0000u);
    driver.advance(500);
    EXPECT_NEAR(box.scaleX(), 1, 0.01);
    EXPECT_EQ(colorAt(100, 50), 0xFFFFFFu);
    TweenManage::killTweensOf(box);
    // A pulse would keep the program awake without end, so falling asleep shows that both tweens
    // are gone.
    driver.step();
    EXPECT_TRUE(isAsleep());
}

TEST_F(TweenManageTest, GreyPresetsDifferInTheirLightness) {
    TweenManage::instance().addColorBlack1(box);
    const runtime::Rgb grey = colorAt(50, 50);
    // Repeating the lowest byte three times gives the same number only if red, green and blue are
    // equal, as in 0x808080.
    EXPECT_EQ(grey, (grey & 0xFF) * 0x010101);
    TweenManage::addBrightness(box);
    EXPECT_GT(colorAt(50, 50), grey);

    runtime::Clip& dark = addBox(world().game->body(), "dark", {200, 0, 100, 100}, 0x804020);
    // This preset drives colours to the extremes: the lighter box turns white and the darker one
    // black.
    for (runtime::Clip* each : {&box, &dark}) TweenManage::instance().addBlackColor2(*each);
    EXPECT_EQ(colorAt(50, 50), 0xFFFFFFu);
    EXPECT_EQ(colorAt(250, 50), 0x000000u);
}

}  // namespace
}  // namespace framework
