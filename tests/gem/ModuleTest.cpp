/*
 * Plays the packaged gem module from start to exit under a bare host. The fixture hands over the
 * score factor and the payment callback, records the module's events, payments and sounds, and
 * waits for the first board. Tests then repaint the gems to get a known group, tap cells or
 * buttons and move time on. They judge the shown texts, the recorded order and whether the
 * scheduler falls asleep, since a module that is paused or left must not keep asking for frames.
 */
#include <gmock/gmock.h>

#include "bridge/commands/AdEvents.h"
#include "bridge/platform/PlatformAttribute.h"
#include "bridge/portal/OpenPlatformInterface.h"
#include "framework/events/TZEvent.h"
#include "framework/gpu/GpuSystemManage.h"
#include "framework/world/SystemManage.h"
#include "framework/world/WorldManage.h"
#include "gem/board/LayerManage.h"
#include "gem/board/ModelBody.h"
#include "gem/scene/GameLayer.h"
#include "gem/start/DocumentClass.h"
#include "gem/state/GameData.h"
#include "gem/state/SystemData.h"
#include "gem/surface/EffectLayer.h"
#include "gem/surface/GameLayerSurface.h"
#include "gem/windows/WindowsLayer.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Environment.h"
#include "runtime/core/Scheduler.h"
#include "runtime/input/Input.h"
#include "runtime/movie/SymbolDomain.h"
#include "runtime/tween/Tweens.h"
#include "tests/support/GemPlayer.h"
#include "tests/support/StageTest.h"

namespace {

using namespace gem;
using framework::EventCore;
using framework::TZEvent;
using runtime::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// The module under a host that has nothing but a world, with its first board just built.
class GemModule : public support::StageTest, public support::GemPlayer {
protected:
    // StageTest is the first base, so the driver inside it is already built when it is handed on
    // here.
    GemModule() : GemPlayer(static_cast<Driver&>(*this)) {
        runtime::Environment::instance().packageFolder = ZHIYU_PACKAGE_FOLDER;
        auto& handOff = bridge::PlatformAttribute::instance();
        // Set before the module loads, because a new game reads the factor when it begins. All
        // scores below follow from 1000.
        handOff.allData.set("w2", 1000);
        // Payments and events go into one list, so that a test can check which came first.
        handOff.movieFunction1 = [this](std::int64_t score) { heard.push_back("paid " + std::to_string(score)); };
        for (const char* name : {TZEvent::EXIT_GAME_XYX, bridge::AdEvents::SHOW_CHAPING}) {
            EventCore::myDataProxy().addProxyEventListener(name, [this, name](auto&) { heard.push_back(name); });
        }
        runtime::Audio::instance().started.connect([this](const auto& name) { sounds.push_back(name); }).detach();

        auto& domain = runtime::SymbolDomain::instance();
        // The class is defined before the package is loaded, so that the name is known by the time
        // the movie needs its document.
        domain.defineDocument("DURAdav1.DocumentClass", [] { return std::make_shared<DocumentClass>(); });
        show(std::make_shared<framework::TOQTimeline>());
        show(domain.loadPackaged("GV1.movie"));
        // Returns as soon as there is a board, while its gems are still above their places; tests
        // that need them at rest call settle.
        waitForBoard();
    }

    /// Colours the gems: `colourAt(w, h)`, or where that is 0 a chequer of colours 3 and 4, which has no group.
    static void paint(const std::function<int(int, int)>& colourAt) {
        for (int w = 0; w < GemConfig::gemWidth; ++w) {
            for (int h = 0; h < GemConfig::gemHeight; ++h) {
                // Neighbours differ by one in w + h, so the chequer never puts equal colours side
                // by side. Its colours 3 and 4 also stay apart from the 1 and 2 that tests paint
                // with.
                board().getGem(w, h).setType(colourAt(w, h) != 0 ? colourAt(w, h) : 3 + (w + h) % 2);
            }
        }
    }
    /// One group that holds all but so many gems of the top row.
    static void paintAllBut(int left) {
        // With 3 left, the cells (0, 0) to (2, 0) are chequered and the other 97 gems form one
        // group. Taking that group leaves only lone gems, which ends the board.
        paint([left](int w, int h) { return h == 0 && w < left ? 0 : 1; });
    }

    static EffectLayer& effects() { return *gameLayerSurface().myEffectLayerSurface->myEffectLayer; }
    static bool asleep() { return runtime::Scheduler::instance().idleMilliseconds() != 0; }
    // The pause fields are true while the game runs, not while it is held. All three switches have
    // to agree, or a part of the game would stand still.
    static bool running() {
        const auto& gpu = framework::GpuSystemManage::instance();
        return framework::SystemManage::instance().pause && gpu.pause && gpu.myGpu->running();
    }
    static bool landed(Cell cell) { return board().getGem(cell.w, cell.h).position() == centreOf(cell); }

    /// What the host has heard of the module, in order.
    std::vector<std::string> heard;
    std::vector<std::string> sounds;
};

TEST_F(GemModule, TheFirstDropLandsFromTheBottomRowUpAndThenTheGameSleeps) {
    // The rows start 65 apart above the board, the bottom row lowest, so that they arrive in order
    // without overlapping.
    EXPECT_EQ(board().getGem(0, 9).position(), (Point{0, -75}));
    EXPECT_EQ(board().getGem(0, 8).position(), (Point{0, -140}));
    advance(850);
    EXPECT_TRUE(landed({9, 9}));
    EXPECT_FALSE(landed({9, 8}));
    // In total 1890 ms leave the top row still in the air, and 1950 ms see it landed.
    advance(1040);
    EXPECT_FALSE(landed({9, 0}));
    advance(60);
    EXPECT_TRUE(landed({9, 0}));
    EXPECT_TRUE(asleep());
    EXPECT_THAT(texts(), testing::IsSupersetOf({"1", "0", "100000000"}));
    EXPECT_THAT(textFaults(), IsEmpty());
}

TEST_F(GemModule, AGroupGoesAtTheTouchWithItsPointsCopiesAndSound) {
    // Two separate groups: three gems at the foot of column 9 and four at the foot of column 0.
    paint([](int w, int h) { return w == 9 && h >= 7 ? 1 : w == 0 && h >= 6 ? 2 : 0; });
    settle();
    // A press without a release or a step: the group, its points and its effects must all be there
    // at once. The point is off the centre of the cell but still inside it.
    runtime::Input::instance().press(centreOf({9, 8}) + Point{20, -20});
    EXPECT_EQ(gemsLeft(), 97);
    EXPECT_EQ(UserData::instance().removeGemNum, 3);
    // With a factor of 1000, three gems earn 11 each.
    EXPECT_EQ(textOf("scoreMc/txt"), "33");
    const auto popUp = std::dynamic_pointer_cast<ScoreEffect>(effects().children().back());
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->text, "+33");
    EXPECT_EQ(popUp->position(), (Point{380, 496}));
    ASSERT_EQ(effects().layer1->numChildren(), 3);
    // The copies stand where the gems were, so they can play out while the real gems already fall.
    EXPECT_EQ(effects().layer1->childAt(0)->position(), centreOf({9, 7}));

    tapCell({0, 9});
    EXPECT_EQ(UserData::instance().removeGemNum, 7);
    // Four gems earn 12 each, and 33 + 48 = 81.
    EXPECT_EQ(textOf("highestScoreMc/txt"), "81");
    EXPECT_THAT(sounds, ElementsAre(StartsWith("EffectSound"), "money1"));
    advance(680);
    EXPECT_FALSE(landed({9, 9}));
    advance(40);
    EXPECT_TRUE(landed({9, 9}));
    advance(850);
    // The pop-ups and the copies have removed themselves; only the layer for the copies stays.
    EXPECT_EQ(effects().numChildren(), 1);
    EXPECT_EQ(effects().layer1->numChildren(), 0);
}

TEST_F(GemModule, ALoneGemOnlyShakes) {
    paint([](int w, int) { return w == 0 ? 1 : 0; });
    settle();
    const auto& picture = *board().getGem(5, 5).myGemImage;
    tapCell({5, 5});
    // The shake moves the picture inside its gem, not the gem, so it ends at the picture's own
    // origin and cannot disturb the place on the board.
    EXPECT_NE(picture.position(), Point{});
    step(21);
    EXPECT_EQ(picture.position(), Point{});
    EXPECT_EQ(gemsLeft(), 100);
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(GemModule, TheEndWindowAddsTheBonusAndHandsItBackAfterTheExit) {
    // Each gem of the large group earns more the larger the group is. With 3 left, 97 gems at 105
    // make 10185, and 10185 × 1.5 = 15277.5 is cut to 15277; with 10 left, 90 gems at 98 make 8820
    // and get no bonus.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {{0, "54000", "×5", "GameOver2"},
                                                                            {1, "26482", "×2.5", "GameOver1"},
                                                                            {3, "15277", "×1.5", "money1"},
                                                                            {10, "8820", "还有加成", "money1"}};
    for (const auto& [left, paid, note, lastSound] : cases) {
        heard.clear();
        paintAllBut(left);
        tapCell({9, 9});
        advance(950);
        // The window takes time to arrive, so its button must not react yet.
        EXPECT_FALSE(canTap("onBackMenu"));
        advance(1050);
        EXPECT_EQ(textOf("scoreMc/txt"), paid);
        EXPECT_TRUE(sees(note)) << describe();
        EXPECT_EQ(sounds.back(), lastSound);
        EXPECT_FALSE(canTap("onPause"));
        for (const char* forfeit : {"onPlayAgian", "onCancel"}) {
            // These two buttons give up the payment, so they have to lie below the lower edge of
            // the bottom row, where a tap meant for a gem cannot hit them.
            EXPECT_GT(find(forfeit)->globalBounds().y, centreOf({0, 9}).y + GemConfig::gemH / 2) << "under a late tap";
        }
        // Waiting alone must pay nothing. The payment comes with the tap, after the exit event, so
        // the host has its screen back first.
        advance(5000);
        tap("onBackMenu");
        EXPECT_THAT(heard, ElementsAre("show_chaping", "EXIT_GAME_XYX", std::string("paid ") + paid));
        // The exit took the board away; the next case needs a new one to paint.
        EventCore::sendEvent(TZEvent::OPEN_GAME_XYX);
    }
}

TEST_F(GemModule, TheEndWindowAlsoAnswersToButtonsThatItsSkinLacks) {
    using bridge::OpenPlatformInterface;
    // Ends a fresh board with nothing left, waits for the end window and forgets what was heard on
    // the way. The name goes straight to the topmost window, because there is no such clip to tap.
    const auto endWith = [this](const char* button) {
        EventCore::sendEvent(TZEvent::OPEN_GAME_XYX);
        paintAllBut(0);
        tapCell({9, 9});
        advance(2000);
        heard.clear();
        dynamic_cast<framework::ViewContainer&>(*gameLayer().myWindowsLayer->childList().back()).btnClick(button);
    };
    endWith("onNextLevel");
    // This way out hands nothing back.
    EXPECT_THAT(heard, ElementsAre("EXIT_GAME_XYX"));

    endWith("onSendScore");
    // 100 gems at 108 each; the fivefold bonus is not part of what is sent.
    EXPECT_EQ(OpenPlatformInterface::myDataProxy().data.number(), 10800) << "without the bonus";

    const auto offers = EventCore::myDataProxy().addEventListener(bridge::AdEvents::OPEN_AD,
                                                                  [this](const auto&) { heard.push_back("advert"); });
    endWith("onAD");
    // The host may report the reward twice, but only one payment may follow: 10800 × 5 doubled is
    // 108000.
    for (int rewards = 0; rewards < 2; ++rewards) bridge::PlatformAttribute::instance().movieFunction2();
    EXPECT_THAT(heard, ElementsAre("advert", "EXIT_GAME_XYX", "paid 108000"));
}

TEST_F(GemModule, APauseHoldsTheGemsInMidAirAndLetsTheGameSleep) {
    // After 300 ms the drop is still under way, which is what makes the held position meaningful.
    advance(300);
    tap("onPause");
    const Point held = board().getGem(4, 4).position();
    advance(3000);
    // The tap falls on a gem, but under the pause window the board must not take it.
    tapCell({0, 9});
    EXPECT_EQ(board().getGem(4, 4).position(), held);
    EXPECT_EQ(gemsLeft(), 100);
    EXPECT_TRUE(asleep());

    tap("onPlay");
    EXPECT_TRUE(running());
    // The drop goes on from where it was held; it neither starts again nor jumps to its end.
    EXPECT_GT(board().getGem(4, 4).y(), held.y);
    EXPECT_FALSE(landed({4, 4}));
}

TEST_F(GemModule, EveryWayOutOfABoardThatEndedUnderThePauseWindowLeavesTheGameRunning) {
    for (const char* button : {"onBackMenu", "onCancel", "onPlayAgian"}) {
        paintAllBut(0);
        tapCell({0, 0});
        // The pause comes right after the last group, before the end window is due, so the board
        // ends while it is paused.
        tap("onPause");
        advance(2000);
        ASSERT_FALSE(running());
        tap(button);
        EXPECT_TRUE(running()) << button;
        // Some of the buttons leave the module altogether, and the next round needs a board.
        if (!hasBoard()) EventCore::sendEvent(TZEvent::OPEN_GAME_XYX);
        settle();
        EXPECT_TRUE(landed({0, 0})) << button;
    }
}

TEST_F(GemModule, EveryBoardComponentPutsAnUntouchableLayerOnTopOfTheWorld) {
    const LayerManage& layers = LayerManage::instance();
    runtime::Sprite& world = framework::WorldManage::world();
    EXPECT_EQ(world.children().back(), layers.myMcClip);
    // It lies above everything, so it must let touches through to the board and the buttons
    // beneath.
    EXPECT_FALSE(layers.myMcClip->mouseEnabled());
    EXPECT_FALSE(layers.myMcClip->mouseChildren());
    EXPECT_EQ(GameManage::instance().mySuperGemGameLayer->parent(), layers.myGame);

    // A sprite added later would cover the layer. Opening a new game has to bring the layer back
    // to the top, moved and not added a second time.
    world.addChild(std::make_shared<runtime::Sprite>());
    EventCore::sendEvent(TZEvent::OPEN_GAME_XYX);
    EXPECT_EQ(world.children().back(), layers.myMcClip);
    EXPECT_EQ(std::ranges::count(world.children(), layers.myMcClip), 1);
    EXPECT_EQ(GameManage::instance().mySuperGemGameLayer->parent(), layers.myGame);

    EventCore::sendEvent(TZEvent::EXIT_GAME_XYX);
    EXPECT_EQ(layers.myGame, nullptr);
}

TEST_F(GemModule, ABoardViewMadeWithAPrefixShowsThatClipAtOnce) {
    const auto plain = std::make_shared<ModelBody>();
    EXPECT_EQ(plain->mySClip, nullptr);
    EXPECT_EQ(plain->numChildren(), 0);

    constexpr Point kPlace{100, 200};
    for (const bool centreClip : {false, true}) {
        const auto view = std::make_shared<ModelBody>("Gem4ID2", centreClip);
        view->setPosition(kPlace);
        ASSERT_TRUE(view->mySClip);
        EXPECT_EQ(view->libID, "Gem4ID2");
        EXPECT_EQ(view->childAt(0), view->mySClip);
        const Point half{view->mySClip->width() / 2, view->mySClip->height() / 2};
        // With a size of 0 the two cases below would give the same centre and prove nothing.
        EXPECT_GT(half.x, 0);
        // The flag works against its name: without it the clip is centred on the view's position,
        // and with it the clip lies half its size further up and to the left.
        const Point centre = centreClip ? Point{kPlace.x - half.x, kPlace.y - half.y} : kPlace;
        EXPECT_EQ(view->boundsInParent().centre(), centre) << centreClip;
    }
}

TEST_F(GemModule, ReachingTheTargetLeadsToAFreshBoardAndPaysNothing) {
    // One point short of the target, so that whatever the group earns reaches it.
    gameData().addScore(GameData::kTarget - 1);
    paintAllBut(0);
    tapCell({0, 0});
    waitUntil([this] { return sees("达成目标"); });
    advance(1000);
    EXPECT_FALSE(sees("达成目标"));
    EXPECT_EQ(gemsLeft(), 100);
    EXPECT_EQ(UserData::instance().removeGemNum, 0) << "each board counts afresh";
    EXPECT_EQ(textOf("scoreMc/txt"), "0");
    // No exit and no payment are heard: the module goes on by itself with the next board.
    EXPECT_THAT(heard, ElementsAre("show_chaping"));
}

TEST_F(GemModule, OnceLeftItShowsNothingTakesNothingAndHoldsNothingButSparesTheHostsTweens) {
    // A weak pointer does not keep the gem alive, so it shows whether the board was really let go.
    const std::weak_ptr<GemState> gem = board().allGemArray().front();
    runtime::TweenedNumber hostToast;
    runtime::Tweens::instance().to(hostToast, 0.2, {.value = 1});
    // Leaves effects and falling gems in flight, so that the exit has something to stop.
    takeGroup();
    tap("onBack");
    EventCore::sendEvent(TZEvent::EXIT_GAME_XYX);
    // Longer than the host's 0.2 second tween, which runs in the same Tweens instance and has to
    // finish although the module's own tweens are dropped.
    advance(250);

    EXPECT_EQ(hostToast.value, 1);
    EXPECT_TRUE(gem.expired());
    EXPECT_TRUE(asleep());
    EXPECT_EQ(stage().drawAll().strokes().size(), 1u) << "the stage's own background";
    // Touches reach the stage itself, so no invisible clip has stayed behind to catch them.
    for (const Point point : {Point{240, 16}, {240, 400}, {340, 745}}) EXPECT_EQ(&stage().targetAt(point), &stage());
    // Time enough for a forgotten timer to pay or to raise another event.
    advance(5000);
    EXPECT_THAT(heard, testing::Each("EXIT_GAME_XYX"));
}

}  // namespace
