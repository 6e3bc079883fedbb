/*
 * Runs the visual effects frame by frame on a real stage and checks where they move their target,
 * what they draw and that they end. The fixture supplies a view with a small box as the target,
 * and a dark ground against which drawn pixels can be counted. Effects that act on an object must
 * stop when it is destroyed, and several tests end by checking that the scheduler has nothing left
 * to do. Here too, setting pause to false is what pauses.
 */
#include "framework/effects/BombStarLight.h"
#include "framework/effects/FireEffect1.h"
#include "framework/effects/FireLight.h"
#include "framework/effects/Parabola1.h"
#include "framework/effects/Shake.h"
#include "framework/effects/TextTyping.h"
#include "framework/effects/WaitTimeOut.h"
#include "framework/world/SystemManage.h"
#include "tests/framework/WorldTest.h"

namespace framework {
namespace {

using runtime::Point;

class EffectsTest : public WorldTest {
protected:
    /// Shows an effect on a dark ground.
    template <class Effect, class... Arguments>
    std::shared_ptr<Effect> start(Point position, Arguments... arguments) {
        // Added after the box and so drawn over it, which leaves the effect as the only thing that
        // differs from the ground.
        addBox(view->body(), "night", WorldManage::designArea(), kNight);
        const auto effect = std::make_shared<Effect>(arguments...);
        effect->setPosition(position);
        view->body().addChild(effect);
        return effect;
    }

    /// How many pixels of a part of the screen differ from the dark ground.
    int litPixels(const runtime::Rect& area) const {
        const runtime::Pixels screen = driver.render();
        int lit = 0;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                // Tests the centre of the pixel, so that one on the border of two areas falls into
                // just one of them. The mask drops the alpha byte before the colours are compared.
                lit += area.contains({x + 0.5, y + 0.5}) && (screen.at(x, y) & 0xFFFFFF) != kNight;
            }
        }
        return lit;
    }

    static constexpr runtime::Rgb kNight = 0x202038;

    std::shared_ptr<ViewContainer> view = world().game->addView();
    // Must come after the view, which it is built into. The fractions are there for the shake,
    // which cuts its home down to (200, 300), where rounding would give 201.
    runtime::Clip& box = addBox(view->body(), "box", {200.7, 300.2, 40, 40});
};

TEST_F(EffectsTest, AShakeJittersAroundTheFirstHomeAndEndsThere) {
    Shake::instance().init(box, 10, 3);
    for (int frame = 0; frame < 3; ++frame) {
        driver.step();
        EXPECT_NE(box.position(), (Point{200, 300}));
        // A strength of 10 means up to 5 to either side of the home.
        EXPECT_TRUE((runtime::Rect{195, 295, 10, 10}).contains(box.position()));
    }
    SystemManage::instance().pause = false;
    // Pausing neither uses up the shake nor sends the box home. That happens on the first frame
    // after it.
    driver.step(5);
    EXPECT_NE(box.position(), (Point{200, 300}));
    SystemManage::instance().pause = true;
    driver.step();
    EXPECT_EQ(box.position(), (Point{200, 300}));

    // Moving the box between shakes must not give it a new home, or it would drift with each shake
    // that starts before another has settled.
    box.setX(10);
    Shake::instance().init(box, 2, 0);
    Shake::instance().init(box, 50, 100);
    Shake::instance().remove(box);
    driver.step();
    EXPECT_EQ(box.position(), (Point{200, 300}));
}

TEST_F(EffectsTest, RemovingAShakeStopsOnlyTheOneStartedLast) {
    Shake::instance().init(box, 10, 5);
    Shake::instance().init(box, 10, 0);
    driver.step();
    EXPECT_EQ(box.position(), (Point{200, 300})) << "the second shake is over";
    // The shake started last is already over, so there is nothing left to stop. Its end put the
    // box at home for one frame, and the first shake then moves it again.
    Shake::instance().remove(box);
    driver.step();
    EXPECT_NE(box.position(), (Point{200, 300})) << "the first one goes on";
}

TEST_F(EffectsTest, AThrowRisesLeavesSparksAndEndsBelowItsLevel) {
    auto flight = std::make_unique<Parabola1>(box, Parabola1::kSparks);
    // Destroys the flight from inside its own callback, so the effect must not touch its members
    // after the call.
    flight->onEffectComplete = [&] { flight.reset(); };
    driver.step(8);
    driver.shoot("throw");
    EXPECT_LT(box.y(), 260);
    // The sparks are children of the stage itself and outlive the flight, which is why they get
    // another second to go out.
    EXPECT_GT(driver.stage().numChildren(), 1);
    driver.waitUntil([&] { return !flight; });
    EXPECT_GT(box.y(), 700);
    driver.advance(1000);
    EXPECT_EQ(driver.stage().numChildren(), 1);
    EXPECT_TRUE(isAsleep());
}

TEST_F(EffectsTest, AThrowEndsWhereItsUpdateLeavesTheTarget) {
    Parabola1 flight(box);
    driver.step(3);
    EXPECT_TRUE(flight.isFlying());
    // The end is judged after the callback within the same frame, so a target that is moved below
    // the level here finishes at once.
    flight.onUpData = [&] { box.setY(800); };
    driver.step();
    EXPECT_FALSE(flight.isFlying());
}

TEST_F(EffectsTest, TypingAndDelayedShowsGoOnOffTheStage) {
    // Keeps the box alive, as its parent is otherwise its only owner. Being off the stage must not
    // stop an effect, whereas the death of the target does.
    const auto kept = std::static_pointer_cast<runtime::Clip>(box.shared_from_this());
    std::string calls;
    WaitTimeOut::instance().waitShowObj(box, true, 100, [&] { calls += "box"; });
    const auto field = std::make_shared<runtime::TextField>();
    view->body().addChild(field);
    TextTyping typing(*field, "栀屿物语");
    typing.play();
    box.removeFromParent();
    field->removeFromParent();
    driver.advance(200);
    EXPECT_EQ(calls, "box");
    EXPECT_TRUE(box.visible());
    EXPECT_TRUE(typing.isComplete);
    EXPECT_EQ(field->text(), "栀屿物语");
}

TEST_F(EffectsTest, EffectsEndWithTheirTarget) {
    const Parabola1 flight(box);
    Shake::instance().init(box, 2, 1000);
    WaitTimeOut::instance().waitShowObj(box, true, 100, [] { ADD_FAILURE(); });
    // Destroys the box, since nothing else owns it, and the reference must not be used from here
    // on. The delayed callback must then never run.
    box.removeFromParent();
    driver.advance(200);
    EXPECT_FALSE(flight.isFlying());
    EXPECT_TRUE(isAsleep());
}

TEST_F(EffectsTest, TypingRevealsWholeCharacters) {
    const auto field = std::make_shared<runtime::TextField>();
    TextTyping typing(*field, "栀屿a物语");
    // The first character shows on construction, before play is called.
    EXPECT_EQ(field->text(), "栀");
    typing.play();
    runtime::Scheduler::instance().step(20);
    runtime::Scheduler::instance().step(20);
    // Each step adds one character, whether it takes three bytes in UTF-8, like the first two, or
    // one, like the letter. Cutting by bytes would show broken text.
    EXPECT_EQ(field->text(), "栀屿a");
    // Clears the field but leaves the typing running, which then starts again from the first
    // character.
    typing.init();
    EXPECT_EQ(field->text(), "");
    driver.advance(120);
    EXPECT_EQ(field->text(), "栀屿a物语");
    EXPECT_TRUE(typing.isComplete);

    EXPECT_TRUE(TextTyping(*field, "岛").isComplete);
    EXPECT_FALSE(TextTyping(*field, "").isComplete);
}

TEST_F(EffectsTest, DelayedShowsKeepTheirOwnTimesAndCallbacks) {
    std::string calls;
    // The callback runs just before the box is shown, so a visible box means that the order has
    // changed.
    WaitTimeOut::instance().waitShowObj(box, true, 200, [&] { calls += box.visible() ? "too late" : "box"; });
    WaitTimeOut::instance().waitShowObj(view->body(), false, 100, [&] { calls += "view "; });
    driver.advance(150);
    // The box is hidden as soon as its wait begins. The view's wait of 100 is over by now and has
    // left it hidden, as the false asks.
    EXPECT_FALSE(box.visible() || view->visible());
    driver.advance(100);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(calls, "view box");
}

TEST_F(EffectsTest, ABurstFliesApartAndEndsEvenWhilePaused) {
    SystemManage::instance().pause = false;
    const auto burst = start<BombStarLight>({240, 400}, "PageNumUI2");
    // The frames move the burst on although the game is paused.
    driver.step(6);
    driver.shoot("burst");
    EXPECT_GT(burst->width(), 80);
    EXPECT_GT(litPixels({140, 300, 200, 200}), 300);
    driver.step(20);
    // Once over, the burst takes itself off the stage, so its creator need not remove it.
    EXPECT_FALSE(burst->isRunning() || burst->parent());
}

TEST_F(EffectsTest, SparksBurnOut) {
    const auto sparks = start<FireLight>({240, 400});
    driver.step(2);
    driver.shoot("sparks");
    EXPECT_GT(litPixels({200, 360, 80, 80}), 1000);
    driver.advance(1000);
    EXPECT_FALSE(sparks->isRunning() || sparks->parent());
}

TEST_F(EffectsTest, AFireBurnsFromTheBottomUntilItIsPutOut) {
    const auto fire = start<FireEffect1>({0, 500}, 480, 300);
    driver.step(2);
    driver.shoot("fire");
    const runtime::Pixels before = driver.render();
    // The fire fills 480 x 300 from y = 500 down to 800, and this area lies in its lowest third.
    // Nothing may be drawn above its top edge.
    EXPECT_GT(litPixels({140, 700, 200, 100}), 2000);
    EXPECT_EQ(litPixels({0, 0, 480, 500}), 0);
    driver.step();
    EXPECT_FALSE(driver.render() == before);
    // The fire has no end of its own. Until this call it would keep asking for frames and the game
    // could not sleep.
    fire->cleanup();
    driver.step();
    EXPECT_EQ(litPixels(WorldManage::designArea()), 0);
    EXPECT_TRUE(isAsleep());
}

}  // namespace
}  // namespace framework
