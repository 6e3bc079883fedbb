/*
 * Binds the buttons of a small menu and plays taps, hovers and drags on them, checking the
 * reported names, the frames, the position, the colours and the sounds. The menu holds a group
 * named "btn" with two buttons, and MouseEffectUtils turns pointer events on them into calls of
 * btnClick. Frame 2 shows a lit or marked button and frame 1 a plain one. Most effects take time,
 * so the tests move the clock before they look.
 */
#include "framework/settings/Switches.h"
#include "framework/sound/MusicPlay.h"
#include "runtime/audio/Audio.h"
#include "tests/framework/WorldTest.h"

namespace framework {
namespace {

using runtime::Clip;

class ButtonTest : public WorldTest {
protected:
    // Collects the names in the order of the taps, each followed by a space, so that a missing or
    // doubled tap shows in one comparison.
    struct Menu : ViewContainer {
        void btnClick(std::string_view name) override { taps += std::string(name) + ' '; }
        std::string taps;
    };

    // The members are initialised before this body runs, so the first button can already take a
    // child.
    ButtonTest() {
        MouseEffectUtils::settings().buttonMoveEffectType = MouseEffectUtils::Settings::kGrowAndShift;
        addBox(first, "label", {10, 10, 20, 20});
    }

    // This point hits the label inside the first button, which covers 110 to 130 across and 60 to
    // 80 down. Pointer events on a child must therefore count for the button around it.
    static constexpr runtime::Point kOnFirst{115, 65};
    static constexpr runtime::Point kNowhere{400, 700};

    // The order of these members matters: each is built from the one above it.
    std::shared_ptr<Menu> menu = world().game->addView<Menu>();
    Clip& group = addBox(menu->body(), "btn", {});
    Clip& first = addBox(group, "onM1", {100, 50, 80, 40});
    Clip& second = addBox(group, "onM2", {100, 150, 80, 40});
};

// The mark stays on the button tapped last even after the pointer has left, and the earlier button
// loses it.
TEST_F(ButtonTest, ATapReportsTheButtonAndMovesTheMark) {
    menu->addMouseEvent();
    driver.tapAt(kOnFirst);
    driver.tap("onM2");
    driver.hover(kNowhere);
    EXPECT_EQ(menu->taps, "onM1 onM2 ");
    EXPECT_EQ(first.currentFrame(), 1);
    EXPECT_EQ(second.currentFrame(), 2);
}

// Both buttons share a name here, so whatever is remembered about a hover must belong to the clip
// and not to its name. The lift moves the button by 3 pixels up and left and grows it to 1.04;
// leaving must restore the exact starting values.
TEST_F(ButtonTest, HoverLiftsTheButtonAndLetsItBackThoughAnotherHasItsName) {
    menu->addMouseEvent();
    second.setName(first.name());
    driver.hover({120, 170});
    driver.hover(kOnFirst);
    driver.advance(500);
    EXPECT_EQ(first.position(), (runtime::Point{97, 47}));
    EXPECT_DOUBLE_EQ(first.scaleX(), 1.04);
    EXPECT_EQ(first.currentFrame(), 2);
    driver.hover(kNowhere);
    driver.advance(500);
    EXPECT_EQ(first.position(), (runtime::Point{100, 50}));
    EXPECT_EQ(first.scaleX(), 1);
    EXPECT_EQ(first.currentFrame(), 1);
}

// With the movement off, the first button still goes to frame 2. Under the author "z_z" the second
// one becomes brighter instead and stays on frame 1.
TEST_F(ButtonTest, HoverWithoutMovementStillLightsOrBrightensTheButton) {
    menu->addMouseEvent().buttonMoveEffect = false;
    driver.hover(kOnFirst);
    driver.advance(500);
    EXPECT_EQ(first.x(), 100);
    EXPECT_EQ(first.currentFrame(), 2);

    Switches::instance().author = "z_z";
    const runtime::Rgb plain = colorAt(120, 170);
    driver.hover({120, 170});
    driver.advance(1000);
    EXPECT_GT(colorAt(120, 170), plain);
    EXPECT_EQ(second.currentFrame(), 1);
}

// The pointer is already on the button when it is disabled, so the hover effect in progress must
// not bring the colour back.
TEST_F(ButtonTest, AButtonDisabledUnderThePointerTurnsGreyAndWorksAgainWhenEnabled) {
    menu->addMouseEvent();
    driver.hover(kOnFirst);
    MouseEffectUtils::disable(first);
    driver.tapAt(kOnFirst);
    driver.advance(1000);
    // This point is on the button but beside its label. Equal red and blue bytes are taken as
    // grey.
    const runtime::Rgb grey = colorAt(160, 80);
    EXPECT_EQ(grey >> 16, grey & 0xFF);
    EXPECT_EQ(menu->taps, "");

    MouseEffectUtils::using_(first);
    driver.tapAt(kOnFirst);
    driver.advance(1000);
    EXPECT_EQ(menu->taps, "onM1 ");
    EXPECT_EQ(colorAt(160, 80), 0xE5607Fu);
}

// The clip comes back to the stage under another parent, yet its buttons stay dead: leaving the
// stage ends the binding for good.
TEST_F(ButtonTest, ButtonsThatLeftTheStageNeverRespondAgain) {
    menu->addMouseEvent();
    menu->body().removeFromParent();
    world().game->body().addChild(menu->myClip);
    driver.tapAt(kOnFirst);
    EXPECT_EQ(menu->taps, "");
}

// The two buttons are siblings of the group, and the missing onB2 does not end the search. Buttons
// in the group get no binding from this call, so the tap on the first one goes unreported.
TEST_F(ButtonTest, NumberedButtonsOutsideTheGroupAreGathered) {
    addBox(menu->body(), "onB1", {0, 300, 50, 50});
    addBox(menu->body(), "onB3", {100, 300, 50, 50});
    menu->addMouseEventNameB123();
    driver.tap("onB3");
    driver.tapAt(kOnFirst);
    EXPECT_EQ(menu->taps, "onB3 ");
}

// A drag 40 pixels down is taken as scrolling and ignored. One 70 pixels sideways counts as a tap,
// and so does a slip of 3 pixels.
TEST_F(ButtonTest, ATapAreaIgnoresVerticalDragsOnly) {
    addBox(menu->body(), "card", {0, 300, 400, 100});
    menu->addBodyClick();
    driver.drag({50, 320}, {50, 360});
    EXPECT_EQ(menu->taps, "");
    driver.drag({50, 320}, {120, 320});
    driver.drag({50, 320}, {51, 323});
    EXPECT_EQ(menu->taps, "card card ");
}

// The name set for onM2 wins over the general click sound and is turned into a file path, while
// "tap" is played as given. Turning buttonSound off silences the taps but not the hover sound, and
// leaving a button plays nothing.
TEST_F(ButtonTest, TapsAndHoversAreSilentUnlessTheyAreGivenSounds) {
    MusicPlay::instance().withoutSounds = true;
    std::string heard;
    const auto listening = runtime::Audio::instance().started.connect([&](const auto& name) { heard += name + ' '; });
    MouseEffectUtils& binding = menu->addMouseEvent();
    driver.tap("onM2");
    EXPECT_EQ(heard, "");

    MouseEffectUtils::settings().buttonClickSound = "tap";
    binding.buttonNameNoSoundList["onM2"] = "own";
    driver.tap("onM2");
    driver.tap("onM1");
    binding.buttonSound = false;
    driver.tap("onM1");
    MouseEffectUtils::settings().buttonOverSound = "over";
    driver.hover(kOnFirst);
    driver.hover(kNowhere);
    EXPECT_EQ(heard, "./assets/sod/own.mp3 tap over ");
}

// btnInit binds the group straight to a callback, without the menu's own addMouseEvent. A button
// named without a text is hidden.
TEST_F(ButtonTest, AButtonIsLabelledHiddenOrFadedOut) {
    for (Clip* button : {&first, &second}) {
        const auto label = std::make_shared<runtime::TextField>();
        label->setName("txt");
        button->addChild(label);
    }
    MouseEffectUtils& binding = MouseEffectUtils::instance();
    binding.btnInit(&group, [this](std::string_view name) { menu->btnClick(name); });
    binding.setButtonName("onM1", "<font color='#FF0000'>好</font>");
    binding.setButtonName("onM2");
    driver.tapText("好");
    EXPECT_FALSE(driver.find("onM2"));

    // The faded button no longer takes taps, so the list keeps its single entry from the tap on
    // the label.
    MouseEffectUtils::onAlpha(first);
    driver.tapAt(kOnFirst);
    driver.settle();
    EXPECT_DOUBLE_EQ(first.alpha(), 0.3);
    EXPECT_EQ(menu->taps, "onM1 ");
}

}  // namespace
}  // namespace framework
