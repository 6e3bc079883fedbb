/*
 * Sends presses, moves and releases at the stage and checks who hears of them. The fixture writes
 * events into a log as kind and target name, so one string shows order, bubbling and what was left
 * out. Further tests cover dragging, button states, underlays below the display list, and the test
 * driver's own rule that it taps just what a player could reach.
 */
#include "runtime/input/Input.h"

#include "runtime/display/Button.h"
#include "runtime/text/TextField.h"
#include "tests/support/StageTest.h"

namespace runtime {
namespace {

class Pointer : public support::StageTest {
protected:
    void watch(DisplayObject& object) {
        const auto note = [&](Signal<const PointerEvent&>& signal, const std::string& what) {
            // The event may have bubbled up from a child, so the name logged is that of its target
            // and not of the watched object.
            signal.connect([this, what](const PointerEvent& event) { log += what + ":" + event.target->name() + " "; })
                .detach();
        };
        note(object.pressed, "press");
        note(object.released, "release");
        note(object.tapped, "tap");
        note(object.pointerOver, "over");
        note(object.pointerOut, "out");
    }

    Input& input = Input::instance();
    std::string log;
};

TEST_F(Pointer, EventsBubbleAndATapNeedsOneTarget) {
    const auto group = addBox("group", {});
    addBox("a", {0, 0, 50, 50}, 0, group.get());
    addBox("b", {50, 0, 50, 50}, 0, group.get());
    watch(*group);
    tap("a");
    EXPECT_EQ(std::exchange(log, {}), "over:a press:a release:a tap:a out:a ");
    drag({10, 10}, {90, 10});
    // The press began on "a" and ended on "b", so there is no tap although the group heard both.
    EXPECT_EQ(log, "over:a press:a out:a over:b release:b out:b ");
}

TEST_F(Pointer, AShakyPressIsReportedAsUnmovedButADragThatReturnsIsNot) {
    const auto row = addBox("row", {0, 0, 100, 100});
    Point tappedAt;
    const auto tapped = row->tapped.connect([&](const PointerEvent& event) { tappedAt = event.position; });
    // The release lies at row 102, below the row's end at 100, yet this small slip still counts as
    // a tap, at the point of the press.
    drag({50, 97}, {53, 102});
    EXPECT_EQ(tappedAt, (Point{50, 97}));

    input.press({50, 50});
    // Moving 20 away makes it a drag for good. Back on the row it still ends in a tap, but at the
    // true point of release.
    input.move({50, 70});
    input.release({50, 52});
    EXPECT_EQ(tappedAt, (Point{50, 52}));
}

TEST_F(Pointer, AListenerMayDestroyItsOwnObject) {
    // A plain pointer on purpose: a shared one held here would keep the window alive, and its
    // removal would not destroy it.
    Sprite* window = addBox("window", {0, 0, 100, 100}).get();
    addBox("close", {0, 0, 10, 10}, 0, window)
        ->pressed.connect([window](const auto&) { window->removeFromParent(); })
        .detach();
    addBox("beneath", {0, 0, 10, 10});
    // Adding it again puts the window above "beneath", which was added later.
    stage().addChild(window->shared_from_this());
    watch(stage());
    tap("close");
    // The press still reaches the stage with its target's name intact. After that the destroyed
    // object gets neither "out" nor "tap", and the pointer finds what lay below.
    EXPECT_EQ(log, "over:close press:close over:beneath release:beneath out:beneath ");
}

TEST_F(Pointer, ADraggedSpriteKeepsItsOffsetInsideItsLimits) {
    const auto panel = addBox("panel", {});
    panel->setScale(2);
    const auto knob = addBox("knob", {10, 0, 20, 20}, 0, panel.get());
    const auto pressed = knob->pressed.connect([&](const auto&) { knob->startDrag(Rect{0, 0, 100, 0}); });
    // Heard on the stage, since the pointer may be far from the knob when it is let go.
    const auto released = stage().released.connect([&](const auto&) { knob->stopDrag(); });
    drag("knob", {40, 30});
    // The panel doubles its content, so 40 on the stage is 20 for the knob: 10 + 20 = 30. The
    // limits have no height, which holds y at 0.
    EXPECT_EQ(knob->position(), (Point{30, 0}));
    drag("knob", {900, 0});
    hover({0, 0});
    // The second drag is cut off at the limit of 100, and the later hover no longer moves the
    // knob.
    EXPECT_EQ(knob->position(), (Point{100, 0}));
}

TEST_F(Pointer, ASimpleButtonShowsItsStates) {
    Button::States states{addBox("up", {0, 0, 20, 20}), addBox("over", {0, 0, 20, 20}), addBox("down", {0, 0, 20, 20})};
    // addBox() has put the boxes on the stage; they leave it here so that the button alone shows
    // them, while the states keep them alive.
    stage().removeChildren();
    const auto button = std::make_shared<Button>(states);
    show(button);
    input.move({5, 5});
    EXPECT_EQ(button->shownState(), states.over);
    EXPECT_TRUE(input.showsHand());
    input.press({5, 5});
    EXPECT_EQ(button->shownState(), states.down);
    input.release({50, 50});
    EXPECT_EQ(button->shownState(), states.up);
    EXPECT_FALSE(input.showsHand());
}

TEST_F(Pointer, AnUnderlayShowsAndIsTouchedWhereTheDisplayListIsEmpty) {
    struct Board : Underlay {
        void draw(Canvas& canvas, const Paint& paint) const override { canvas.fill({0, 0, 200, 100}, 0x0000FF, paint); }
        void onPointer(const PointerEvent& event) override {
            presses += event.type == PointerEvent::Type::Press;
            releases += event.type == PointerEvent::Type::Release;
        }
        int presses = 0;
        int releases = 0;
    } board;
    // Ends before the board does, being declared after it, so the stage is not left with an
    // underlay that is gone.
    Connection shown = stage().addUnderlay(board);
    stage().videoPlane().setViewPort(Stage::kArea);
    stage().videoPlane().show(Pixels(6, 10, 0xFF00FF00));
    addBox("hud", {0, 0, 100, 100}, 0xFF0000);
    EXPECT_EQ(colorAt(50, 50), 0xFF0000u);
    EXPECT_EQ(colorAt(150, 50), 0x0000FFu);
    // The video is 6 by 10, the same shape as the stage, so it fills the view port to the last
    // corner.
    EXPECT_EQ(colorAt(479, 799), 0x00FF00u);

    drag({50, 50}, {150, 50});
    EXPECT_EQ(board.presses + board.releases, 0);
    // The whole gesture belongs to where it began: the board gets the release even over the hud,
    // just as it got nothing from the drag that started there.
    drag({150, 50}, {50, 50});
    shown.disconnect();
    tapAt({150, 50});
    EXPECT_EQ(board.presses, 1);
    EXPECT_EQ(board.releases, 1);
}

TEST_F(Pointer, TheDriverRefusesWhatAPlayerCouldNotTap) {
    const auto button = addBox("onOK", {0, 0, 100, 40}, 0, addBox("btn", {}).get());
    button->setMouseChildren(false);
    const auto label = std::make_shared<TextField>(100, 40);
    label->setText("确定");
    button->addChild(label);
    // Adds two truth values: 2 when the button can be tapped both by path and by its text, 0 when
    // by neither.
    const auto reachable = [this] { return canTap("btn/onOK") + canTapText("确定"); };
    EXPECT_EQ(reachable(), 2);
    EXPECT_FALSE(canTap("other/onOK"));

    const auto veil = addBox("veil", Stage::kArea);
    EXPECT_EQ(reachable(), 0);
    EXPECT_THROW(tap("onOK"), support::DriverError);
    // The veil now covers the button from column 60 on, which leaves more than its left half open.
    veil->setX(60);
    EXPECT_EQ(reachable(), 2);

    button->setMouseEnabled(false);
    EXPECT_EQ(reachable(), 0);
    button->setMouseEnabled(true);
    button->parent()->setVisible(false);
    EXPECT_EQ(reachable(), 0);
    EXPECT_FALSE(sees("确定"));
}

}  // namespace
}  // namespace runtime
