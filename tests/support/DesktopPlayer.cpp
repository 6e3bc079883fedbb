/*
 * Learns the look of the game's buttons in a rehearsal, then plays a separate process by finding
 * those pictures on the virtual desktop and clicking them. The constructor fills the pictures,
 * launch() starts the process, and the waiting methods poll the screen or the save until the
 * wanted state is reached. launch() has to come before those waits and before quit(), since they
 * use the process without checking that there is one.
 */
#include "tests/support/DesktopPlayer.h"

#include <algorithm>

#include "framework/store/LocalStoreManage.h"
#include "runtime/value/Cbor.h"
#include "tests/support/LivedLife.h"
#include "tests/support/Player.h"

namespace support {
namespace {

/// The middle of a button, with its label and without the edge through which the background shows.
Sight sightOf(const Driver& game, std::string_view button) {
    constexpr double kHalfWidth = 30;
    constexpr double kHalfHeight = 12;
    const auto found = game.find(button);
    if (!found) throw DriverError("the rehearsal shows no " + std::string(button) + "\n" + game.describe());
    const runtime::Point middle = found->globalBounds().centre();
    return {game.render(), runtime::Rect{middle.x, middle.y, 0, 0}.inflated(kHalfWidth, kHalfHeight)};
}

}  // namespace

DesktopPlayer::DesktopPlayer(const VirtualDesktop& desktop) : desktop_(desktop) {
    GameDriver game;
    const Player player(game);
    // The picture is taken before the press, because the press may take the button off the screen.
    const auto learn = [&](std::string_view button) {
        waysOn_.push_back(sightOf(game, button));
        player.press(button);
    };
    game.launch();
    learn("onOK");
    learn("onExit");
    home_ = sightOf(game, "onPlay");
    // The second onPlay is looked up afresh after the first press, so each of the two gets its own
    // picture.
    learn("onPlay");
    learn("onPlay");
    while (!player.topWindow().empty()) learn(game.canTap("btn/onExit") ? "btn/onExit" : "btn/onOK");
    nextMonth_ = sightOf(game, "onNext");
    player.press("onNext");
    if (!player.topWindow().empty()) learn("btn/onOK");
}

Process& DesktopPlayer::launch(const std::string& executable) {
    const ScopedVariable saves("XDG_DATA_HOME", dataHome_.path());
    return game_.emplace(std::vector{executable});
}

int DesktopPlayer::savedMonths() const {
    const auto bytes = runtime::readFile(storeFileIn(saveFolder()));
    if (!bytes) return 0;
    return runtime::parseCbor(*bytes).value()[framework::LocalStoreManage::ALL_DATA]["1"]["months"].toInt();
}

void DesktopPlayer::awaitWhileRunning(const std::string& what, const std::function<bool()>& condition) {
    await(what, [&] {
        // A game that has ended can no longer meet the condition, so the wait stops at once with
        // its exit status.
        if (!game_->running()) throw DriverError("the game ended with status " + std::to_string(game_->finish()));
        return condition();
    });
}

// A button that stays after its click has not been handled yet, and a second click would land on what comes next.
bool DesktopPlayer::clickIfShown(const Sight& button) {
    if (!desktop_.locate(button)) return false;
    // It is looked for again, since a click on where it was before the capture might change nothing.
    const runtime::Pixels before = desktop_.capture();
    const auto place = desktop_.locate(button);
    if (!place) return false;
    desktop_.click(*place);
    awaitWhileRunning("an answer to a click", [&] { return desktop_.capture() != before; });
    return true;
}

void DesktopPlayer::clickWhatLeadsOn() {
    // The search stops at the first button it could click, so a call makes at most one click,
    // trying them in the order learnt. Finding none is no error, as the callers poll again.
    std::ranges::any_of(waysOn_, [this](const Sight& button) { return clickIfShown(button); });
}

void DesktopPlayer::awaitHome() {
    awaitWhileRunning("the home screen", [this] { return desktop_.shows(*home_); });
}

void DesktopPlayer::reachStatusScreen() {
    awaitWhileRunning("the status screen", [this] {
        // The button that ends a month is not among waysOn_, so its picture is only looked for
        // here.
        clickWhatLeadsOn();
        return desktop_.shows(*nextMonth_);
    });
}

void DesktopPlayer::endMonth() {
    const int before = savedMonths();
    awaitWhileRunning("the next month", [&] {
        // The save is read before anything is clicked: with 3 months saved before, a reading of 4
        // ends the wait without another click. The other buttons get their turn only when the
        // month button could not be clicked.
        if (savedMonths() > before) return true;
        if (!clickIfShown(*nextMonth_)) clickWhatLeadsOn();
        return false;
    });
}

int DesktopPlayer::quit() {
    desktop_.press("Menu");
    return game_->finish();
}

}  // namespace support
