/*
 * Tests the life of views: how they are added, moved, closed and found by name, and what may still
 * reach them afterwards. Probe views write their events into a shared journal, so one comparison
 * checks both which events happened and in what order. Containers own their views, and closing one
 * closes its descendants first. The later tests cover the views built on top of that: veils, text
 * fields and model bodies.
 */
#include "framework/views/BlackBackground.h"
#include "framework/views/ModelBody.h"
#include "framework/views/TextView.h"
#include "framework/world/SystemManage.h"
#include "tests/framework/WorldTest.h"

namespace framework {
namespace {

using Journal = std::vector<std::string>;

/// A view that writes down what happens to it.
struct Probe : ViewContainer {
    // The journal is kept by reference and must outlive the view. Subscribing here lets each test
    // see whether the view still hears events.
    Probe(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {
        addEventListener(UI_STATE_CHANGE);
    }
    void onEvnet(std::string_view) override { journal.push_back(name + " hears"); }
    void onEnterFrameHeadler() override { journal.push_back(name + " frame"); }
    // The entry is written before the base class cleans up. If a child's entry comes before its
    // parent's, the child was thus closed before the parent's cleanup began.
    void cleanup() override {
        journal.push_back(name + " closes");
        ViewContainer::cleanup();
    }
    using ViewContainer::addOperation;

    Journal& journal;
    std::string name;
};

class ViewTest : public WorldTest {
protected:
    std::shared_ptr<Probe> addProbe(ViewContainer& parent, const char* name) {
        return parent.addView<Probe>(journal, name);
    }

    Journal journal;
};

// The operation is registered with the base class's member pointer, while the base constructor
// runs. A call through such a pointer is still virtual, so the tap must reach the override and not
// the failing base version.
TEST_F(ViewTest, ATapReachesTheOperationOfTheButtonsNameVirtually) {
    struct Dialog : ViewContainer {
        Dialog() : ViewContainer("ExitUI") {
            addOperation("onExit", &Dialog::onExit);
            addMouseEvent(getMc("onExit"));
        }
        virtual void onExit() { ADD_FAILURE(); }
    };
    struct CountingDialog : Dialog {
        void onExit() override { ++exits; }
        int exits = 0;
    };
    const auto dialog = world().windows->addView<CountingDialog>();
    driver.tap("onExit");
    EXPECT_EQ(dialog->exits, 1);
}

// The handler destroys the views it is running in and then goes on using them. They have to stay
// alive until it returns and be freed right after that.
TEST_F(ViewTest, AHandlerMayCloseItsOwnViewAndTheParentAndGoOnUsingThem) {
    // These are plain references, and the temporary pointers are gone after each line. From here
    // on the containers' ownership keeps the views alive.
    Probe& window = *addProbe(*world().windows, "window");
    Probe& row = *addProbe(window, "row");
    const std::weak_ptr<Probe> icon = addProbe(row, "icon");
    const std::weak_ptr<runtime::Sprite> windowClip = window.myClip;
    row.addMouseEvent(addBox(row.body(), "onClose", {10, 10, 50, 50}));
    row.addOperation("onClose", [&] {
        row.removeAllChild();
        window.removeAllChild();
        // Closing the row a second time must leave no second entry in the journal.
        row.removeAllChild();
        // The closed views no longer hear this event, so no "hears" entry follows.
        EventCore::onNewUI();
        row.getMc("onClose").setAlpha(0);
        // A view added to a closed parent is closed at once and not left open without an owner.
        // The icon, closed earlier, must still exist while the handler runs.
        EXPECT_TRUE(addProbe(window, "late")->isClosed());
        EXPECT_FALSE(icon.expired());
    });

    driver.tap("onClose");

    EXPECT_EQ(journal, (Journal{"icon closes", "row closes", "window closes", "late closes"}));
    EXPECT_TRUE(icon.expired());
    EXPECT_TRUE(windowClip.expired());
    EXPECT_EQ(world().windows->numChildren(), 0);
}

// Passing false empties the container but leaves it open: it stays on the stage and still hears
// the event.
TEST_F(ViewTest, EmptyingKeepsTheContainerShownAndSubscribed) {
    const auto list = addProbe(*world().game, "list");
    // The list is assigned in a known order, so that shifting takes "first" and index 1 is
    // "second".
    list->childArray = {addProbe(*list, "first"), addProbe(*list, "second")};
    addProbe(*std::static_pointer_cast<Probe>(list->getChildAt(1)), "icon");

    EXPECT_TRUE(list->removeChildShift()->isClosed());
    list->removeAllChild(false);
    EventCore::onNewUI();

    EXPECT_EQ(journal, (Journal{"first closes", "icon closes", "second closes", "list hears"}));
    EXPECT_TRUE(list->body().stage());
    EXPECT_FALSE(list->getChildAt(0));
    EXPECT_EQ(list->numChildren(), 0);
}

// A frame hook, two tweens, a timer and a posted task are all set up before the view closes, and
// none of them may run afterwards.
TEST_F(ViewTest, NothingTouchesAClosedViewThatSomeoneStillHolds) {
    const auto view = std::make_shared<Probe>(journal, "view");
    const auto touch = [&] { journal.push_back("touched"); };
    runtime::Clip& part = addBox(view->body(), "part", {0, 0, 10, 10});
    view->addEnterFrameHeadler();
    view->addTweenTo(0.1, {.x = 100}, touch);
    TweenManage::to(part, 0.1, {.x = 100}, touch);
    view->keep(runtime::Scheduler::instance().after(50, touch));
    runtime::Scheduler::instance().post(view->guard(touch));

    view->removeAllChild();
    // Starting a tween on the closed view or adding it to a container must also have no effect.
    view->addTweenTo(0.1, {.x = 100}, touch);
    world().game->addChild(view);
    driver.advance(200);

    EXPECT_EQ(journal, Journal{"view closes"});
    // Both tweens move towards positive values, so a sum of 0 means that neither clip has moved.
    EXPECT_EQ(view->x() + part.x(), 0);
    EXPECT_FALSE(view->body().stage());
    EXPECT_TRUE(isAsleep());
}

// After the move the first container has no claim on the view: neither emptying it nor asking it
// to remove the view may close it.
TEST_F(ViewTest, AViewMovedToAnotherContainerIsNotClosedWithTheFirst) {
    const auto view = addProbe(*world().game, "view");
    world().ui->addChild(view);
    world().game->removeAllChild(false);
    world().game->removeView(*view);
    EXPECT_FALSE(view->isClosed());
    EXPECT_EQ(view->parent(), world().ui.get());
}

// Adding the hook twice still gives one call per frame. The hook runs before pause is set to false
// and is silent afterwards, the opposite of what the flag's name suggests.
TEST_F(ViewTest, TheFrameHookFollowsTheRunFlag) {
    const auto view = addProbe(*world().game, "view");
    view->addEnterFrameHeadler();
    view->addEnterFrameHeadler();
    driver.step();
    SystemManage::instance().pause = false;
    driver.step();
    EXPECT_EQ(journal, Journal{"view frame"});
}

// The find methods return null without a report. The get methods report an error and return an
// object that can still be used, so a chained call does not crash.
TEST_F(ViewTest, UnknownNamesAreReportedAndHarmless) {
    const auto& errors = expectErrors();
    const auto view = world().game->addView("ExitUI");
    EXPECT_FALSE(view->findMc("ghost") || view->findTxt("onExit") || view->findBtn("onExit"));
    view->addMouseEvent();
    EXPECT_TRUE(errors.empty());

    view->getTxt("onExit").setText("lost");
    view->getMc("ghost").gotoAndStop(2);
    // A view with an unknown name is reported too, but is still created and can take a veil.
    world().game->addView("NoSuchUI")->addBackGround();

    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], R"("ExitUI" has no text field "onExit")");
    EXPECT_EQ(errors[1], R"("ExitUI" has no clip "ghost")");
    EXPECT_NE(errors[2].find("NoSuchUI"), std::string::npos);
    EXPECT_FALSE(driver.sees("lost"));
}

// When the newer view closes, the name is simply unregistered; the older one does not take its
// place, though it is still open.
TEST_F(ViewTest, TheRegistryHoldsTheLatestOpenView) {
    const auto older = world().game->addView("ExitUI");
    const auto newer = world().game->addView("ExitUI");
    EXPECT_EQ(View::getViewBody("ExitUI"), newer.get());
    newer->close();
    EXPECT_EQ(View::getViewBody("ExitUI"), nullptr);
}

// The sender sits two levels below the listener. Without bubble its message does not get that far;
// with it, the message passes the plain view in between.
TEST_F(ViewTest, AMessageClimbsUntilAViewTakesIt) {
    struct Listener : ViewContainer {
        void onMessage(std::string_view name, const Payload& data) override { heard = std::string(name) + data.text(); }
        std::string heard;
    };
    const auto listener = world().game->addView<Listener>();
    const auto sender = listener->addView()->addView();
    sender->sendMessage("lost");
    EXPECT_EQ(listener->heard, "");
    sender->bubble = true;
    sender->sendMessage("back", "!");
    EXPECT_EQ(listener->heard, "back!");
}

// The veil belongs to the window, so moving the window by 900 moves the veil as well; the
// oversized kind still covers the stage. It blocks taps while its alpha is still 0.
TEST_F(ViewTest, TheVeilFadesInAndShieldsWhatLiesBeneathEvenWhenMoved) {
    addBox(world().game->body(), "beneath", {0, 0, 480, 100});
    BlackBackground::settings().type = BlackBackground::Settings::kOversized;
    const auto window = world().windows->addView();
    const auto veil = window->addBackGround(0.5, 1);
    window->setY(900);
    EXPECT_EQ(veil->alpha(), 0);
    EXPECT_FALSE(driver.canTap("beneath"));
    driver.advance(500);
    EXPECT_EQ(veil->alpha(), 0.5);
    window->close();
    EXPECT_TRUE(driver.canTap("beneath"));
}

// Centring the first view also affects the second, because they share one format. The size set on
// the second does not show on the first, which has applied nothing since.
TEST_F(ViewTest, TextViewsShareTheirFormat) {
    TextView first;
    TextView::settings().isEmbedFonts = false;
    TextView second;
    first.onCenter();
    second.setSize(30);
    EXPECT_EQ(second.txt().style().align, runtime::TextAlign::Center);
    EXPECT_EQ(second.txt().style().size, 30);
    EXPECT_NE(first.txt().style().size, 30);
    EXPECT_EQ(second.txt().parent(), &second.body());
}

// The first step counts both bodies. Emptying the outer one closes the inner but leaves the outer
// running, so the second step counts it alone. After cleanup it is off the stage and the third
// step counts nothing.
TEST_F(ViewTest, AModelBodyRunsUntilItIsClosedWhole) {
    struct Counter : ModelBody {
        explicit Counter(int& frames) : ModelBody("PageNumUI1"), frames(frames) { addEnterFrame(); }
        void upData() override { ++frames; }
        int& frames;
    };
    int outerFrames = 0;
    int innerFrames = 0;
    const auto outer = std::make_shared<Counter>(outerFrames);
    const auto inner = std::make_shared<Counter>(innerFrames);
    outer->addChild(inner);
    driver.show(outer);

    driver.step();
    outer->removeAllChild();
    driver.step();
    EXPECT_EQ(outer->numChildren(), 0);
    outer->cleanup();
    driver.step();

    EXPECT_EQ(outerFrames, 2);
    EXPECT_EQ(innerFrames, 1);
    EXPECT_FALSE(outer->stage());
}

// Setting the background gives the field no border by itself; the colour shows once the field
// becomes an input.
TEST_F(ViewTest, ABorderColourShowsOnlyOnAFieldThatHasABorder) {
    TextView view;
    view.setBackground();
    EXPECT_FALSE(view.txt().border());
    view.setInputType();
    EXPECT_EQ(view.txt().border(), 0xFF8000u);
}

// The black scene ends at x = 200 on white. Blurring spreads that edge to both sides: 199 is
// lighter than 150, and 200 is darker than 300. A sharp copy would make both pairs equal.
TEST_F(ViewTest, AVeilMayShowTheGameBlurred) {
    addBox(world().game->body(), "scene", {0, 0, 200, 800}, 0x000000);
    world().windows->addBackGround(1)->addScreenCanvas();
    driver.settle();
    EXPECT_EQ(colorAt(300, 400), 0xFFFFFFu);
    EXPECT_GT(colorAt(199, 400), colorAt(150, 400));
    EXPECT_LT(colorAt(200, 400), colorAt(300, 400));
}

}  // namespace
}  // namespace framework
