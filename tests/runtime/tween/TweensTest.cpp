/*
 * Drives Tweens by counted steps and compares the targets with values worked out by hand. Sixty
 * steps make a second, so a tween of 0.5 ends on its 30th step. The tests share the number and the
 * completion counter of the fixture, and start tweens on the single Tweens instance, whose clock
 * moves with the Scheduler. They cover curves, timing, pausing, killing and the special properties
 * of boxes, clips and filters.
 */
#include "runtime/tween/Tweens.h"

#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"
#include "tests/support/StageTest.h"

namespace runtime {
namespace {

class Tweening : public support::StageTest {
protected:
    Tweens& tweens = Tweens::instance();
    TweenedNumber number;
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweening, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease curve : {ease::linear, ease::quadOut, ease::quintIn, ease::expoIn, ease::expoInOut, ease::circOut,
                             ease::backIn, ease::backOut, ease::bounceOut}) {
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
        // The bound is tight on purpose: a circular curve is steepest at its start and rises by
        // about 0.0141 in the first ten-thousandth.
        for (int i = 0; i < 10000; ++i) ASSERT_NEAR(curve(i / 1e4), curve((i + 1) / 1e4), 0.015);
    }
}

TEST_F(Tweening, EndsExactlyOnTimeAndThenLetsTheGameSleep) {
    tweens.to(number, 0.5, {.value = 0.3, .onComplete = count});
    step(15);
    // Halfway through, the default curve has covered 0.75 of the distance, not half of it.
    EXPECT_NEAR(number.value, 0.3 * 0.75, 1e-9);
    step(14);
    EXPECT_EQ(completions, 0);
    step();
    // Compared exactly, since the end must be the given value itself and not a rounded sum.
    EXPECT_EQ(number.value, 0.3);
    EXPECT_EQ(completions, 1);
    // No value means that nothing is waiting to be run.
    EXPECT_EQ(Scheduler::instance().idleMilliseconds(), std::nullopt);

    // Without a duration the value is set and the completion called inside to(), before any step.
    tweens.to(number, 0, {.value = 7, .onComplete = count});
    EXPECT_EQ(number.value, 7);
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweening, OneStartedByATimerAfterALongSleepStartsAtItsBeginning) {
    const auto timer = Scheduler::instance().after(1000, [this] { tweens.to(number, 0.5, {.value = 1}); });
    // One step covers the whole second. A tween started by the timer within it must not be charged
    // with that time, or it would already be over.
    Scheduler::instance().step(1000);
    EXPECT_EQ(number.value, 0);
}

TEST_F(Tweening, RepeatsYoyosAndPauses) {
    tweens.to(number, 1,
              {.value = 60, .ease = ease::linear, .delay = 1, .repeat = 1, .yoyo = true, .onComplete = count});
    // 60 steps of delay, 60 up to 60 and 10 back down give 50. The 100 paused steps change
    // nothing, and 50 more reach 0, where both runs together count as one completion.
    step(130);
    EXPECT_NEAR(number.value, 50, 1e-6);
    tweens.pauseAll();
    step(100);
    tweens.resumeAll();
    step(10);
    EXPECT_NEAR(number.value, 40, 1e-6);
    step(40);
    EXPECT_EQ(number.value, 0);
    EXPECT_EQ(completions, 1);

    tweens.to(number, 1, {.value = 60, .ease = ease::linear, .repeat = TweenOptions::kEndless});
    // Ten full runs of 60 steps and 10 steps of the eleventh. An endless tween does not count as
    // busy.
    step(610);
    EXPECT_NEAR(number.value, 10, 1e-6);
    EXPECT_FALSE(tweens.busy());
}

TEST_F(Tweening, KillingOrLosingTheTargetCompletesNothing) {
    auto doomed = std::make_unique<TweenedNumber>();
    // The target is destroyed from inside its own update, so the tween must not touch it
    // afterwards.
    tweens.to(*doomed, 1, {.value = 1, .onComplete = count, .onUpdate = [&] { doomed.reset(); }});
    tweens.to(number, 0.1, {.value = 1, .onComplete = count, .onUpdate = [this] { tweens.killTweensOf(number); }});
    // Both calls are due at the same moment and run in the order they were made, so killAll still
    // stops the count.
    tweens.delayedCall(0.2, [this] { tweens.killAll(); });
    tweens.delayedCall(0.2, count);
    advance(2000);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(number.value, 1);

    tweens.to(number, 1, {.value = 5, .onComplete = count});
    // With true the tween is finished instead of dropped: the number gets its end value and the
    // completion runs once.
    tweens.killTweensOf(number, true);
    step(70);
    EXPECT_EQ(number.value, 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, MovesAlongCurvesAboutCentresAndThroughFrames) {
    const auto box = addBox("box", {0, 0, 20, 10});
    // The path leads through its first point, which an even pace reaches at half time.
    tweens.to(*box, 1, {.bezierThrough = {{50, -40}, {100, 30}}, .ease = ease::linear});
    step(30);
    EXPECT_LT((box->position() - Point{50, -40}).length(), 1e-6);
    step(30);
    EXPECT_EQ(box->position(), (Point{100, 30}));

    // The box spans 100 to 120, so its centre is 110. Three times as wide, it starts at 110 - 30 =
    // 80.
    tweens.to(*box, 0.1, {.transformAroundCenter = CentredScaleTween{.scaleX = 3}});
    const auto gauge = std::make_shared<Clip>(100);
    tweens.to(*gauge, 0.1, {.frame = 40});
    settle();
    EXPECT_NEAR(box->x(), 80, 1e-9);
    EXPECT_EQ(box->width(), 60);
    EXPECT_EQ(gauge->currentFrame(), 40);
}

TEST_F(Tweening, FiltersComeAndGoSideBySide) {
    const auto box = addBox("box", {0, 0, 20, 20}, 0xFF0000);
    tweens.to(*box, 0.2, {.colorMatrixFilter = ColorMatrixTween{.colorize = 0xFFFFFF}});
    // Starts while the colour tween is still running on the same box; neither may replace the
    // other.
    tweens.to(*box, 0.2,
              {.glowFilter = GlowTween{.color = 0x00FF00, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 50}});
    settle();
    EXPECT_EQ(colorAt(10, 10), 0x363636u);
    // One pixel outside the box, whose right edge is at 20, so this is the glow alone.
    EXPECT_EQ(colorAt(21, 10), 0x00FF00u);

    // The glow asks to be removed at its end, while a colour matrix without settings must vanish
    // by itself.
    tweens.to(*box, 0.2,
              {.glowFilter = GlowTween{.alpha = 0, .remove = true}, .colorMatrixFilter = ColorMatrixTween{}});
    settle();
    EXPECT_TRUE(box->filters().empty());
}

}  // namespace
}  // namespace runtime
