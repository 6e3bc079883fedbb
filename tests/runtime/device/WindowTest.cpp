/*
 * Drives the real window through SDL's dummy video driver: events go into SDL's own queue, the
 * window hands them on to the stage, and the results are read from the window surface, from
 * signals or from SDL's state. The last two tests run the main loop itself and so depend on
 * something inside the run to end it.
 */
#include "runtime/device/Window.h"

#include <SDL.h>

#include <csignal>

#include "runtime/core/Scheduler.h"
#include "runtime/device/MainLoop.h"
#include "runtime/system/SystemServices.h"
#include "runtime/text/TextField.h"
#include "tests/support/StageTest.h"

namespace runtime {
namespace {

/// The real window on SDL's driver that needs no display. It comes before the run, as in the game.
struct UnseenWindow {
    // SDL reads this hint when video starts, so the member has to stand before the window, whose
    // construction follows it.
    SDL_bool driverChosen = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Window window{"test"};
};

// Bases are built in the order listed, so the window exists before the stage fixture and is
// destroyed after it.
class Windowed : private UnseenWindow, public support::StageTest {
protected:
    using UnseenWindow::window;

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        window.handleEvents();
    }

    void click(int x, int y) {
        send(
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
        send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = x, .y = y}});
    }

    static SDL_Window* sdlWindow() {
        SDL_Window* found = nullptr;
        // SDL numbers its windows from 1. The search has no other end than a hit, so a window must
        // exist.
        for (Uint32 id = 1; !found; ++id) found = SDL_GetWindowFromID(id);
        return found;
    }
};

TEST_F(Windowed, KeepsItsAspectAndMapsClicksAfterAResize) {
    const auto box = addBox("box", {400, 700, 80, 100}, 0xFF0000);
    int taps = 0;
    const auto tapped = box->tapped.connect([&](const auto&) { ++taps; });
    SDL_SetWindowSize(sdlWindow(), 640, 400);
    window.handleEvents();
    window.present();

    // Fetched after the resize, because SDL invalidates the earlier surface of a window when its
    // size changes.
    const SDL_Surface& surface = *SDL_GetWindowSurface(sdlWindow());
    const auto shown = [&](int x) {
        // The pitch counts bytes, hence the division by 4 for 32-bit pixels. Row 380 is stage row
        // 760 at half size, inside the box.
        return static_cast<const Uint32*>(surface.pixels)[380 * surface.pitch / 4 + x] & 0xFFFFFF;
    };
    // The 480x800 stage fits into 640x400 at a scale of 0.5, so it is 240 wide with bars of 200 on
    // both sides. The box from 400 to 480 lands on columns 400 to 439, and column 440 is already
    // the bar.
    EXPECT_EQ((std::vector{shown(199), shown(200), shown(439), shown(440)}),
              (std::vector<Rgb>{0, 0xFFFFFF, 0xFF0000, 0}));
    click(439, 380);
    click(440, 380);
    EXPECT_EQ(taps, 1);
}

TEST_F(Windowed, TakesTextOnlyWhileAFieldHasTheKeyboardAndReportsKeysAndFocus) {
    const auto field = std::make_shared<TextField>(Stage::kWidth, 100);
    field->setEditable(true);
    show(field);
    EXPECT_FALSE(SDL_IsTextInputActive());
    click(100, 20);
    EXPECT_TRUE(SDL_IsTextInputActive());
    send({.text = {.type = SDL_TEXTINPUT, .text = "知夏"}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    // One backspace removes a whole character, which is three bytes in UTF-8.
    EXPECT_EQ(field->text(), "知");
    field->removeFromParent();
    window.present();
    EXPECT_FALSE(SDL_IsTextInputActive());

    std::string log;
    const auto keys = stage().keyPressed.connect([&](Key key) { log += key == Key::Menu ? "menu " : "other "; });
    const auto active = stage().activeChanged.connect([&](bool front) { log += front ? "front " : "back "; });
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_APPLICATION}}});
    for (const Uint8 change :
         {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    // The first gain of focus leaves no entry, since the stage already counts as being in front.
    EXPECT_EQ(log, "menu back front ");
}

TEST_F(Windowed, TheLoopSleepsUntilATimerAndEndsOnSigterm) {
    struct FrameCounter : Underlay {
        void draw(Canvas&, const Paint&) const override { ++frames; }
        mutable int frames = 0;
    } counter;
    // Declared after the counter, so the connection ends before the underlay that it refers to.
    const Connection counting = stage().addUnderlay(counter);
    // Unhandled, the signal would end the test process; here it has to arrive as a request to
    // close the window.
    const Connection timer = Scheduler::instance().after(200, [] { std::raise(SIGTERM); });
    runMainLoop(window);
    EXPECT_TRUE(window.closed());
    EXPECT_LE(counter.frames, 3);
}

TEST_F(Windowed, TheLoopRunsNoFasterThanTheFrameRateAndEndsWhenTheGameAsks) {
    int frames = 0;
    const auto ticks = Scheduler::instance().enterFrame.connect([&] {
        if (++frames == 7) SystemServices::instance().requestQuit();
    });
    runMainLoop(window);
    EXPECT_EQ(frames, 7);
    // Seven frames have six intervals between them; the one millisecond leaves room for rounding.
    EXPECT_GE(Scheduler::instance().now(), 6 * Scheduler::kFrameMilliseconds - 1);
}

}  // namespace
}  // namespace runtime
