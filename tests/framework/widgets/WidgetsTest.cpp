/*
 * Drives the widget helpers as a player would: a test builds the clips a widget expects by name,
 * moves time or the pointer through the driver, and reads back frames, positions, text or pixels.
 * The view opened by the base fixture is the parent of most of these clips, so closing it stands
 * for a screen that goes away while its effects still run. Digits are read as strings, with a
 * frame number standing for a digit. The video tests use the windows layer instead and watch what
 * happens to the game and its volumes behind it.
 */
#include "framework/calendar/TimeCountdown.h"
#include "framework/sound/MusicMenu.h"
#include "framework/sound/MusicPlay.h"
#include "framework/widgets/GUI.h"
#include "framework/widgets/RadioButtonV1.h"
#include "framework/widgets/ScrollDragV1.h"
#include "framework/widgets/VideoPlayV1.h"
#include "runtime/input/Input.h"
#include "tests/framework/WorldTest.h"

namespace framework {
namespace {

using runtime::Clip;

class WidgetsTest : public WorldTest {
protected:
    // Base class members are built first, so the fixtures below may use the view in their own
    // member initialisers.
    std::shared_ptr<ViewContainer> view = world().game->addView();
};

class DigitsTest : public WidgetsTest {
protected:
    DigitsTest() {
        // Ten frames for ten digits: frame 1 is 0 and frame 10 is 9. The body runs after the
        // member initialisers, so the container already exists.
        for (int i = 0; i < 5; ++i) addBox(digits, "", {0, 0, 20, 30}).setTotalFrames(10);
    }

    /// The digits, with "." for a hidden one.
    std::string shown() const { return shown(digits); }
    // Static and given its container, because the countdown test reads three other containers with
    // it. A visible digit on frame 8 gives '0' + 8 - 1, which is '7'.
    static std::string shown(const Clip& container) {
        std::string text;
        for (const auto& digit : container.children()) {
            text += digit->visible() ? static_cast<char>('0' + static_cast<Clip&>(*digit).currentFrame() - 1) : '.';
        }
        return text;
    }

    Clip& digits = addBox(view->body(), "digits", {});
    ImageNum& numbers = GUI::instance().imageNum();
};

// The default right alignment hides unused leading digits, and the third argument fills them with
// zeros instead. A number too long for the strip keeps its leading digits: 123456 in five places
// reads 12345.
TEST_F(DigitsTest, AlignsNumbers) {
    numbers.numEnd(digits, 7);
    EXPECT_EQ(shown(), "....7");
    numbers.numEnd(digits, 7, true);
    EXPECT_EQ(shown(), "00007");
    numbers.numEnd(digits, 123456);
    EXPECT_EQ(shown(), "12345");
    numbers.numHome(digits, 40);
    EXPECT_EQ(shown(), "40...");
    numbers.numAmong(digits, 905);
    EXPECT_EQ(shown(), "905..");
    // With three digits the first stands at -20 and the third at 20, equally far from the
    // container's origin.
    EXPECT_EQ(digits.childAt(0)->x(), -20);
    EXPECT_EQ(digits.childAt(2)->x(), 20);
}

TEST_F(DigitsTest, CountsToTheTargetWithoutPassingItAndStopsWithItsView) {
    std::vector<std::int64_t> counted;
    // Emptying the list first lets each count be judged alone. The callback keeps a reference to
    // the list after this helper returns, which is why the list belongs to the test body.
    const auto countTo = [&](int target) {
        counted.clear();
        numbers.numGif(
            digits, [&](auto&, std::int64_t number) { counted.push_back(number); }, target);
    };
    countTo(100);
    driver.advance(2000);
    // Steps of 3 give 33 values from 3 to 99. The next step would pass the target, so 100 is
    // reported instead, and once more at the end: 35 calls.
    ASSERT_EQ(counted.size(), 35u);
    EXPECT_EQ(std::vector(counted.end() - 4, counted.end()), (std::vector<std::int64_t>{96, 99, 100, 100}));
    countTo(0);
    driver.advance(2000);
    // The next count starts from the 100 that the last one reached, so its first value is 97.
    EXPECT_EQ(counted.front(), 97);
    EXPECT_EQ(counted.back(), 0);
    countTo(20);
    // No time has passed yet: a short distance is reported in one call, inside numGif itself.
    EXPECT_EQ(counted, std::vector<std::int64_t>{20});
    countTo(90);
    driver.advance(2000);
    EXPECT_EQ(counted.front(), 3) << "a number shown at once is not where the next count starts";

    // The view closes before the first step, so even a long count must not call back into it.
    countTo(900);
    view->close();
    driver.advance(100);
    EXPECT_TRUE(counted.empty());
}

// The container "s" holds the hours, "f" the minutes and "m" the seconds. 3723 seconds are 1 hour,
// 2 minutes and 3 seconds, hence 010203; the second call shows the fourth constructor argument in
// the same way.
TEST_F(DigitsTest, ACountdownFillsItsThreeContainers) {
    for (const char* name : {"s", "f", "m"}) {
        Clip& pair = addBox(view->body(), name, {});
        for (int i = 0; i < 2; ++i) addBox(pair, "", {0, 0, 20, 30}).setTotalFrames(10);
    }
    const auto clock = [this] { return shown(view->getMc("s")) + shown(view->getMc("f")) + shown(view->getMc("m")); };
    const TimeCountdown countdown(3723, 0, 0, 12 * 3600 + 34 * 60 + 5);
    countdown.setTimeSFM(view->body());
    EXPECT_EQ(clock(), "010203");
    countdown.setTimeSFMSM(view->body());
    EXPECT_EQ(clock(), "123405");
}

TEST_F(WidgetsTest, ATextCountsUpInOneSecond) {
    const auto field = std::make_shared<runtime::TextField>();
    bool completed = false;
    ImageNum::instance().numTxtGifEffect(*field, 1001, [&] { completed = true; });
    driver.advance(500);
    // The count slows towards its end: at half time it has covered three quarters, and 1001 × 0.75
    // = 750.75 is cut to 750.
    EXPECT_EQ(field->text(), "750");
    driver.advance(500);
    EXPECT_EQ(field->text(), "1001");
    EXPECT_TRUE(completed);
}

TEST_F(WidgetsTest, AToggleFlipsOnEachTapAndOnlyThenCallsBack) {
    RadioButtonV1 toggle(addBox(view->body(), "toggle", {0, 0, 50, 50}), RadioButtonV1::kOn);
    std::vector<int> values;
    // The callback reads the frame, so the recorded values show that the flip comes before the
    // call. Exactly two entries also mean that neither construction nor closing calls back.
    toggle.onFunction = [&] { values.push_back(toggle.mc->currentFrame()); };
    driver.tap("toggle");
    driver.tap("toggle");
    toggle.close();
    EXPECT_EQ(values, (std::vector{1, 2}));
    EXPECT_FALSE(toggle.isOpen());
}

TEST_F(WidgetsTest, ASliderFollowsItsKnobToTheVeryRelease) {
    Clip& clip = addBox(view->body(), "slider", {100, 100});
    Clip& track = addBox(clip, "line", {0, 0, 200, 10});
    Clip& knob = addBox(clip, "sliderBar", {0, 0, 20, 20});
    track.setTotalFrames(100);
    int reported = -1;
    std::unique_ptr<ScrollDragV1> slider;
    // The callback reads the slider through this variable, which is still empty while getV1 runs;
    // it must therefore be declared beforehand and the callback not called until the assignment is
    // done.
    slider = ScrollDragV1::getV1(
        clip, [&] { reported = slider->value; }, 29);
    // The track is 200 wide for values up to 100, so the value 29 puts the knob at 58.
    EXPECT_EQ(knob.x(), 58);

    runtime::Input& input = runtime::Input::instance();
    // The press lands at 60 inside the slider, 2 to the right of the knob's edge. That offset is
    // kept: the value stays 29, and a pointer at 201 puts the knob at 199, which is 99.5 and is
    // cut to 99.
    input.press({160, 105});
    driver.step();
    EXPECT_EQ(reported, 29);
    input.move({301, 300});
    driver.step();
    EXPECT_EQ(reported, 99);
    // No step follows, so the release itself must read the pointer's last place. It lies far
    // beyond the track, and the knob stops at 200; its y stays 0 although the pointer left the
    // row.
    input.release({470, 300});
    EXPECT_EQ(reported, 100);
    EXPECT_EQ(track.currentFrame(), 100);
    EXPECT_EQ(knob.position(), (runtime::Point{200, 0}));
    EXPECT_TRUE(isAsleep());

    input.press({305, 105});
    slider.reset();
    input.move({150, 105});
    EXPECT_EQ(knob.x(), 200) << "a slider that is dropped in mid-drag lets its knob go";
}

TEST_F(WidgetsTest, OnlyTheChildUnderThePointerGlows) {
    addBox(view->body(), "left", {100, 100, 50, 50});
    addBox(view->body(), "right", {200, 100, 50, 50});
    ButtonClip::instance().addGlowEffect(view->body());
    for (const int hovered : {100, 200}) {
        driver.hover({hovered + 10.0, 110});
        driver.settle();
        // The pixel just left of a box is white unless a glow spills over the edge. The second
        // round also proves that the first child loses its glow when the pointer moves on.
        for (const int edge : {100, 200}) EXPECT_EQ(colorAt(edge - 1, 125) != 0xFFFFFF, edge == hovered);
    }
}

TEST_F(WidgetsTest, ButtonsSwellAndPulseUntilTheyLeaveTheStage) {
    Clip& swelling = addBox(view->body(), "swelling", {0, 0, 50, 50});
    Clip& pulsing = addBox(view->body(), "pulsing", {200, 0, 50, 50});
    ButtonClip::instance().addScaleMouseEvent(swelling);
    ButtonClip::instance().scaleClipMathCos(pulsing);
    driver.hover({10, 10});
    driver.step(17);
    EXPECT_NEAR(pulsing.scaleX(), 1.05, 0.02);
    driver.step(20);
    EXPECT_EQ(pulsing.scaleX(), 0);
    EXPECT_DOUBLE_EQ(swelling.scaleX(), 1.1);
    // Both effects have to let go once their clips are off the stage, or they would keep asking
    // for frames and the game could not sleep.
    view->close();
    driver.step(2);
    EXPECT_TRUE(isAsleep());
}

class VideoPlayTest : public WidgetsTest {
protected:
    void play(const std::string& path) {
        MusicMenu::instance().musicBtn = std::make_shared<Clip>();
        // The callback sets volumes that differ from the 1 found when no video plays, so a test
        // can tell whether it ran.
        const auto player = world().windows->addView<VideoPlayV1>([this] { sound.setVolume(0.2, 0.9); });
        player->addVideo(480, 800);
        player->addURL(path);
        driver.advance(500);
    }

    MusicPlay& sound = MusicPlay::instance();
};

TEST_F(VideoPlayTest, PlaysInPlaceOfTheGameUntilItsButtonIsTapped) {
    play("assets/mp4/ad-mv.mp4");
    driver.shoot("video");
    EXPECT_TRUE(driver.stage().videoPlane().showing());
    EXPECT_FALSE(world().game->visible());
    // Volumes are not negative, so a sum of 0 means that both are muted.
    EXPECT_EQ(sound.backGroundMusicVolumeNum + sound.effectMusicVolumeNum, 0);

    driver.tap("onExit");
    EXPECT_FALSE(driver.stage().videoPlane().showing());
    EXPECT_TRUE(world().game->visible());
    EXPECT_EQ(sound.effectMusicVolumeNum, 0.9);
    EXPECT_EQ(world().windows->numChildren(), 0);
}

TEST_F(VideoPlayTest, AMissingFileLeavesTheGameAsItIs) {
    // Has to come before play, which is where the error is raised.
    const auto& errors = expectErrors();
    play("assets/mp4/missing.mp4");
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(world().game->visible());
    // Neither the mute nor the closing callback has touched the volume, and the exit button still
    // works, so the player is not stuck in an empty window.
    EXPECT_EQ(sound.backGroundMusicVolumeNum, 1);
    EXPECT_TRUE(driver.canTap("onExit"));
}

}  // namespace
}  // namespace framework
