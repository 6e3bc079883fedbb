/*
 * Drags long or wide content inside a window of 480 by 400 and checks where it comes to rest. Each
 * test opens content of a chosen size, from which open works out the limits, then sends pointer or
 * wheel input and moves the clock until the motion is over. Positions go negative as the content
 * moves up or left.
 */
#include "framework/widgets/DragRectangle.h"
#include "framework/widgets/PageNumList.h"
#include "runtime/input/Input.h"
#include "tests/framework/WorldTest.h"

namespace framework {
namespace {

class DragRectangleTest : public WorldTest {
protected:
    /// Shows content of that size in a window of 480 x 400.
    void open(double width, double height, const runtime::Rect& bounds) {
        window->body().setScrollRect(runtime::Rect{0, 0, 480, 400});
        addBox(content->body(), "rows", {0, 0, width, height});
        list = window->addView<DragRectangle>(content->body(), bounds);
        list->maskPoint = {480, 400};
        // The limits are the content's size less the window's. Content 700 high gives y = -300,
        // the highest it may be pushed up; content 1380 wide gives a width of 900, so x may go
        // down to -900.
        list->rectMax = {0, 400 - height, width - 480, 0};
    }

    /// Drags without a flick, and leaves the content to come to rest.
    void pull(runtime::Point by) {
        const runtime::Point from{240, 200};
        input.press(from);
        input.move(from + by);
        // The position is read while the finger is down, before any spring back can hide how far
        // the content followed.
        held = content->body().position();
        // The pause between the last move and the release keeps the drag from counting as a flick.
        driver.step(10);
        input.release(from + by);
        driver.advance(1100);
    }

    runtime::Input& input = runtime::Input::instance();
    // The content and, later, the list are added to this window, so it has to be initialised
    // first.
    std::shared_ptr<ViewContainer> window = world().windows->addView();
    std::shared_ptr<ViewContainer> content = window->addView();
    std::shared_ptr<DragRectangle> list;
    runtime::Point held;
};

// The limit is 400 - 700 = -300. Each pull starts where the last one came to rest: from -120 a
// pull of -190 is held at -310 and springs back to -300. The 30 pixels sideways are ignored.
TEST_F(DragRectangleTest, FollowsTheFingerAndSpringsBackFromBeyondItsLimits) {
    open(480, 700, DragRectangle::dragY);
    const struct {
        double pulled, heldAt, restsAt;
    } steps[] = {{150, 150, 0}, {-120, -120, -120}, {-190, -310, -300}, {100, -200, -200}};
    for (const auto& step : steps) {
        pull({30, step.pulled});
        EXPECT_EQ(held, (runtime::Point{0, step.heldAt}));
        EXPECT_NEAR(content->y(), step.restsAt, 1);  // It rests on a whole pixel.
    }
    EXPECT_TRUE(isAsleep());
}

// The pull starts at y = 200, far below content that is 50 high, so without the added background
// there would be nothing to grab. The computed limit, 350, is positive, yet the content must
// return to 0.
TEST_F(DragRectangleTest, ShortContentCanBeGrabbedAnywhereAndReturnsToTheTop) {
    open(480, 50, DragRectangle::dragY);
    list->addDragBG();
    pull({0, -100});
    EXPECT_EQ(held.y, -100);
    EXPECT_EQ(content->y(), 0);
}

// No time passes between move and release, so this is a flick. It adds nine times the last
// movement: 30 + 270 = 300. A second flick would reach -600 but stops at the limit, 400 - 900 =
// -500.
TEST_F(DragRectangleTest, AFlickCoastsOnButNotPastTheEnd) {
    open(480, 900, DragRectangle::dragY);
    for (const double expected : {-(30 + 30 * 9.0), -500.0}) {
        input.press({240, 300});
        input.move({240, 270});
        input.release({240, 270});
        driver.advance(1100);
        EXPECT_EQ(content->y(), expected);
    }
}

// A notch moves 90 pixels, and two in quick succession add up to 180. The next two would reach
// -360 and are held at 400 - 650 = -250.
TEST_F(DragRectangleTest, WheelNotchesAddUpWithinTheLimits) {
    open(480, 650, DragRectangle::dragY);
    for (const double expected : {-180, -250}) {
        driver.wheel({240, 200}, -1);
        driver.wheel({240, 200}, -1);
        driver.advance(600);
        EXPECT_EQ(content->y(), expected);
    }
}

// The first release is outside the window and still counts. The second comes after the content has
// closed in the middle of a drag and must not.
TEST_F(DragRectangleTest, AnnouncesEveryReleaseUntilTheContentLeavesTheStage) {
    open(480, 700, DragRectangle::dragY);
    int releases = 0;
    const auto listening = EventCore::myDataProxy().addEventListener("drag_y", [&](const auto&) { ++releases; });
    driver.tapAt({240, 700});
    input.press({240, 200});
    content->close();
    input.release({240, 100});
    driver.step(2);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(isAsleep());
}

// A width of -100 puts the left limit at x = 100. The content at 50 is beyond it and is brought
// back to 100.
TEST_F(DragRectangleTest, AHorizontalListHeldPastItsLeftLimitReturnsToIt) {
    open(480, 400, DragRectangle::dragX);
    list->rectMax.width = -100;  // A limit to the right of the start comes before the start itself.
    content->setX(50);
    list->onNewX();
    driver.advance(600);
    EXPECT_EQ(content->x(), 100);
}

TEST_F(DragRectangleTest, SnapsToPagesAndMovesTheMarker) {
    open(1380, 400, DragRectangle::dragX);
    list->setPageX();
    // 1380 / 480 is 2.875, and the partly filled last page counts as a whole one.
    EXPECT_EQ(list->pageMax, 3);
    // Each drop adds the pull of -200 to the start. -700 is nearest to page -1, at -480. -1000 is
    // nearest to page -2, but -960 lies past the limit, so it rests at -900. -240 is exactly half
    // way and goes back to page 0.
    const struct {
        double from;
        int page;
        double restsAt;
    } drops[] = {{-500, -1, -480}, {-800, -2, -900}, {-40, 0, 0}};
    for (const auto& drop : drops) {
        content->setX(drop.from);
        pull({-200, 20});
        EXPECT_EQ(list->page, drop.page);
        EXPECT_EQ(content->body().position(), (runtime::Point{drop.restsAt, 0}));
        // Pages count downwards from 0, so the minus sign moves the marker 30 pixels to the right
        // for each page.
        EXPECT_EQ(list->myPageNumList->myPage->x(), -30 * drop.page);
    }
    driver.shoot("page-dots");
}

}  // namespace
}  // namespace framework
