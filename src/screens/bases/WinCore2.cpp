/*
 * Runs the entrance and exit of windows over an optional veil. An exit locks the window's
 * children, lets the virtual moveOut() choose the direction, and closes the window when the
 * movement ends.
 */
#include "screens/bases/WinCore2.h"

#include "framework/views/BlackBackground.h"
#include "life/windows/Window.h"
#include "screens/icons/EffectIcon.h"

namespace screens {
namespace {

constexpr double kDropFromY = -20;
constexpr double kDropSeconds = 0.5;
constexpr double kExitY = -1000;
constexpr double kExitSeconds = 0.4;
constexpr double kPopUpVeil = 0.3;

}  // namespace

WindowBody::WindowBody(std::string_view className) : ViewBody(className) {
    addOperation("onExit", &WindowBody::onExit);
    addOperation("onExit3", &WindowBody::onClose);
    addOperation("onClose", &WindowBody::onClose);
}

void WindowBody::onExit() {
    // Stops a second tap from starting another exit or pressing a button while the window moves.
    setMouseChildren(false);
    moveOut();
}

void WindowBody::follow(const std::shared_ptr<life::Window>& window) {
    // The button now only asks the rules' window to exit; the view itself leaves when the exiting
    // signal comes back, so both sides go together.
    addOperation("onExit", [window] { window->onExit(); });
    keep(window->exiting.connect([this] { onExit(); }));
    keep(window->iconDropped.connect([this](int frame, double x, double y) {
        const auto icon = addView<EffectIcon>();
        icon->bodyMc().gotoAndStop(frame);
        icon->setPosition({x, y});
        icon->addEffect2();
    }));
}

void WindowBody::dropIn(double veilAlpha) {
    myBG = addBackGround(veilAlpha);
    setY(kDropFromY);
    addTweenTo(kDropSeconds, {.y = 0});
}

void WindowBody::moveOut() { leaveTo({.y = kExitY}, kExitSeconds); }

void WindowBody::leaveTo(runtime::TweenOptions place, double veilSeconds) {
    // Closing hangs on the movement, not on the veil, so a window without a veil closes as well.
    addTweenTo(kExitSeconds, std::move(place), [this] { onClose(); });
    if (myBG) myBG->addTweenTo(veilSeconds, {.alpha = 0});
}

WinCore2::WinCore2(std::string_view className, Entrance entrance) : WindowBody(className) {
    // With FromLayer neither veil nor movement is added here, or the window would get two
    // entrances.
    if (entrance == Entrance::Own) addComEffect();
}

void WinCore2::addComEffect() { dropIn(kPopUpVeil); }

}  // namespace screens
