/*
 * Checks the tree of display objects: how bounds and coordinates pass through nested transforms,
 * when objects learn that they enter or leave the stage, which children a clip has on a frame, and
 * what the pointer hits. Most scenes are built with addBox(), which puts a box on the stage unless
 * another parent is given. Sight is checked by the colour of a stage pixel and touch by the target
 * at a point, and where clipping is involved both are asked about the same edges.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "tests/support/StageTest.h"

namespace runtime {
namespace {

using DisplayList = support::StageTest;

// Joins the names in the order of the child list, so it shows stacking as well as presence.
// Children that are off the current frame stay in that list and are left out here.
std::string namesOf(const Sprite& sprite) {
    std::string names;
    for (const auto& child : sprite.children()) {
        if (child->onFrame()) names += child->name();
    }
    return names;
}

TEST_F(DisplayList, BoundsFollowNestedTransformsAndCountHiddenChildren) {
    const auto outer = addBox("outer", {100, 50, 10, 10});
    const auto inner = addBox("inner", {20, 0, 30, 40}, 0, outer.get());
    outer->addChild(std::make_shared<Sprite>());
    outer->setScale(2);
    inner->setVisible(false);
    // The inner box reaches to 20 + 30 = 50 and 40 in the outer one, which doubles to 100 by 80.
    // The empty sprite adds nothing. For the point, (20 + 1) * 2 + 100 = 142 and 1 * 2 + 50 = 52.
    EXPECT_EQ(outer->boundsInParent(), (Rect{100, 50, 100, 80}));
    EXPECT_EQ(inner->localToGlobal({1, 1}), (Point{142, 52}));
    EXPECT_EQ(inner->globalToLocal({142, 52}), (Point{1, 1}));

    inner->setRotation(90);
    // Width is measured in the parent's coordinates, so the parent's scale of 2 does not enter. A
    // quarter turn swaps 30 and 40, and a turn of 60 degrees about the vertical axis leaves 30 *
    // cos 60 = 15.
    EXPECT_NEAR(inner->width(), 40, 1e-9);
    inner->setRotation(0);
    inner->setRotationY(60);
    EXPECT_NEAR(inner->width(), 15, 1e-9);

    inner->setRotationY(0);
    inner->setScale(0);
    // The new scale must come from the unscaled width, 60 / 30 = 2, as the current width is zero
    // and cannot be divided by.
    inner->setWidth(60);
    EXPECT_EQ(inner->scaleX(), 2);
}

TEST_F(DisplayList, ABitmapIsMeasuredByItsBoxAndCrop) {
    Bitmap bitmap(Picture::fromPixels(Pixels(80, 40), 2));
    EXPECT_EQ(bitmap.localBounds(), (Rect{0, 0, 40, 20}));
    bitmap.setBox(Rect{4, 4, 32, 12});
    bitmap.setCrop(Rect{0, 0, 10, 20});
    // What is left is the overlap of box and crop: columns 4 to 10 and rows 4 to 16.
    EXPECT_EQ(bitmap.localBounds(), (Rect{4, 4, 6, 12}));
}

TEST_F(DisplayList, StageNoticesComeOnceParentsFirstAndNotForRestacking) {
    const auto parent = addBox("p", {0, 0, 1, 1});
    const auto child = addBox("c", {0, 0, 1, 1}, 0, parent.get());
    const auto late = addBox("l", {0, 0, 1, 1});
    stage().removeChildren();
    std::string log;
    for (Sprite* each : {parent.get(), child.get(), late.get()}) {
        // A question mark in the log would mean that the object had no stage during its notice.
        // Both notices must come while stage() is set, the one for leaving too.
        each->addedToStage.connect([&log, each] { log += (each->stage() ? "+" : "?") + each->name(); }).detach();
        each->removedFromStage.connect([&log, each] { log += (each->stage() ? "-" : "?") + each->name(); }).detach();
    }
    // These two change the tree from inside a notice: one adds a child while its parent is
    // arriving, the other removes the parent again while it is already leaving. Neither may cause
    // a second notice.
    parent->addedToStage.connect([&] { parent->addChild(late); }).detach();
    child->removedFromStage.connect([&] { parent->removeFromParent(); }).detach();

    show(parent);
    parent->addChild(child);
    EXPECT_EQ(log, "+p+l+c");
    EXPECT_EQ(namesOf(*parent), "lc");

    parent->removeFromParent();
    EXPECT_EQ(log, "+p+l+c-p-l-c");
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(DisplayList, ASpriteCannotGoInsideItself) {
    const auto& errors = expectErrors();
    const auto outer = addBox("outer", {0, 0, 1, 1});
    addBox("inner", {0, 0, 1, 1}, 0, outer.get())->addChild(outer);
    EXPECT_EQ(errors.size(), 1u);
    // The refused call leaves the tree as it was, with the outer box still on the stage.
    EXPECT_EQ(outer->parent(), &stage());
}

TEST_F(DisplayList, AClipMakesFrameChildrenLateAndKeepsTheirDepthAndState) {
    const auto clip = std::make_shared<Clip>(3);
    int made = 0;
    const auto add = [&](const char* name, double width, std::vector<FrameRange> frames) {
        clip->addFrameChild(
            [&, name, width] {
                ++made;
                return addBox(name, {0, 0, width, 10});
            },
            std::move(frames));
    };
    add("a", 50, {{3, 3}});
    add("b", 10, {});
    add("c", 30, {{2, 3}});
    clip->addChildAt(addBox("<", {}), 0);
    clip->addChild(addBox(">", {}));
    // Frame 1 needs just "b", whose empty list of ranges means every frame. The other two are made
    // when a frame first calls for them.
    EXPECT_EQ(made, 1);

    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 3);
    // "a" is made last but still stands before "b", because depth follows the order of the
    // addFrameChild() calls.
    EXPECT_EQ(namesOf(*clip), "<abc>");
    const auto c = clip->childByName("c");

    clip->gotoAndStop(0);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->childByName("c"), nullptr);
    EXPECT_EQ(clip->width(), 10);
    EXPECT_FALSE(clip->hitTest({20, 5}).content);

    clip->gotoAndPlay(2);
    // The same object comes back, so whatever state it had survives the frames without it.
    EXPECT_EQ(clip->childByName("c"), c);
    step(4);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(made, 3);
}

TEST_F(DisplayList, ThePointerGoesToTheTopmostObjectThatTakesIt) {
    const auto targetAt = [this](double x) { return stage().targetAt({x, 5}).name(); };
    stage().setName("stage");
    addBox("beneath", {0, 0, 100, 10});
    const auto group = addBox("group", {});
    const auto button = addBox("button", {0, 0, 10, 10}, 0, group.get());
    addBox("label", {0, 0, 5, 10}, 0, button.get());
    const auto filler = std::make_shared<Shape>();
    filler->graphics().fillRect({0, 0, 50, 10}, 0, 0);
    group->addChild(filler);

    EXPECT_EQ(targetAt(2), "label");
    // The filler is a plain shape, which is no target itself: a hit on it counts for the group
    // around it. It also does not hide the label that lies beneath it.
    EXPECT_EQ(targetAt(20), "group");
    EXPECT_EQ(targetAt(70), "beneath");
    EXPECT_EQ(targetAt(200), "stage");
    button->setMouseChildren(false);
    EXPECT_EQ(targetAt(2), "button");
    button->setMouseEnabled(false);
    // With its children already shut out, the button now takes nothing, and the filler over the
    // same spot gives the hit to the group.
    EXPECT_EQ(targetAt(2), "group");
    group->setMouseEnabled(false);
    EXPECT_EQ(targetAt(2), "beneath");
}

TEST_F(DisplayList, ScrollRectanglesAndMasksBoundBothSightAndPointer) {
    const auto list = addBox("list", {100, 100, 0, 0});
    const auto row = addBox("row", {0, 50, 40, 200}, 0xFF0000, list.get());
    // The rectangle's corner moves to the origin of the list, so row 50 of the content shows at
    // stage row 100 and the view ends before row 130.
    list->setScrollRect(Rect{0, 50, 40, 30});
    EXPECT_EQ(list->boundsInParent(), (Rect{100, 100, 40, 30}));
    EXPECT_EQ(colorAt(110, 100), 0xFF0000u);
    EXPECT_EQ(colorAt(110, 130), 0xFFFFFFu);
    EXPECT_EQ(&stage().targetAt({110, 129}), row.get());
    EXPECT_EQ(&stage().targetAt({110, 130}), &stage());

    list->setScrollRect(std::nullopt);
    const auto window = addBox("window", {100, 200, 20, 20});
    row->setMask(window);
    EXPECT_EQ(colorAt(100, 200), 0xFF0000u);
    EXPECT_EQ(colorAt(121, 200), 0xFFFFFFu);

    window->graphics().clear();
    window->graphics().fillCircle({10, 10}, 10, 0);
    EXPECT_EQ(colorAt(110, 210), 0xFF0000u);
    // The corner lies about 14 from the centre of a circle of radius 10, so the mask works by its
    // drawn shape and not by its bounds.
    EXPECT_EQ(colorAt(100, 200), 0xFFFFFFu);
    EXPECT_EQ(&stage().targetAt({110, 210}), row.get());
    EXPECT_EQ(&stage().targetAt({100, 200}), &stage());
}

}  // namespace
}  // namespace runtime
