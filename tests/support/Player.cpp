/*
 * Builds a player's moves out of taps, waits and looks at the screen, all through one GameDriver.
 * Moves in the menus read the game's own tables to learn which button and row to tap, but still
 * reach them by tapping. The topmost window is the last child of the windows layer, and
 * dismissUntil clears such windows so that the status screen's buttons can be reached. Whatever
 * cannot be done ends in fail, which throws with a description of the screen.
 */
#include "tests/support/Player.h"

#include <algorithm>
#include <utility>

#include "life/config/SXConfig.h"
#include "life/records/FriendParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/windows/Skins.h"
#include "runtime/text/TextField.h"
#include "screens/scenes/GameLayer.h"
#include "screens/scenes/WindowsLayer.h"

namespace support {
namespace {

// Bounds the dismissing, so that windows which keep opening one another end in an error and not in
// an endless loop.
constexpr int kMostWindows = 60;
constexpr int kMostScrolls = 30;
constexpr int kTapsOnAButton = 2;
constexpr int kFramesBeforeTappingAgain = 30;
constexpr runtime::Point kListMiddle{240, 450};

std::shared_ptr<framework::View> topWindowView() {
    const auto& layer = screens::GameLayer::instance().myWindowsLayer;
    return layer && !layer->childList().empty() ? layer->childList().back() : nullptr;
}

// A borrowed pointer: the layer keeps the view alive, so it should not be held across a tap that
// may close the window.
const framework::View* topView() { return topWindowView().get(); }

/// The status screen's menu buttons, each with the menus that it lists now.
std::vector<std::pair<const char*, life::MenuList>> statusMenus() {
    const auto& config = life::SXConfig::instance();
    return {{"onGold", config.getMenu1()},
            {"onFriend", config.getMenu2()},
            {"onWrok", config.getMenu3()},
            {"onGame", config.getMenu4()}};
}

}  // namespace

void Player::press(std::string_view path) const {
    game_.tap(path);
    game_.settle();
}

void Player::pressText(std::string_view part) const {
    game_.tapText(part);
    game_.settle();
}

void Player::consent() const {
    game_.tap("onOK");
    // Steps two frames in place of settling, because the film is to be skipped by onExit, not sat
    // through.
    game_.step(2);
    press("onExit");
}

void Player::beginLife() const {
    game_.launch();
    consent();
    press("onPlay");
    pressText("就叫这个名字");
    dismissUntil();
}

void Player::relaunchAndContinue() const {
    game_.relaunch();
    press("onPlay");
    dismissUntil();
}

std::string Player::topWindow() const { return topView() ? topView()->className() : ""; }

bool Player::dismiss() const {
    if (!topView()) return false;
    // Tried in this order, ways out before answers, and a refusal before a consent: a dialog with
    // both onNO and onOK gets onNO.
    for (const char* button : {"btn/onExit", "btn/onClose", "btn/onNO", "btn/onOK3", "btn/onOK"}) {
        for (int tap = 0; tap < kTapsOnAButton && game_.canTap(button); ++tap) {
            // Held weakly, so that a window opened in the place of a closed one is not taken for it.
            const std::weak_ptr<framework::View> before = topWindowView();
            press(button);
            // An answer that she cannot pay for leaves its dialog open. A box opened late in the turn of a month has
            // been seen to let a first tap pass, so a player taps once more a moment later.
            if (before.expired() || topWindowView() != before.lock()) return true;
            game_.step(kFramesBeforeTappingAgain);
        }
    }
    fail(topWindow() + " has no way out");
}

void Player::dismissUntil(std::string_view window) const {
    // The default empty name equals what topWindow gives when nothing is open, so the loop then
    // runs until the last window is gone. For a named window, running out of windows is a failure,
    // as is a 61st dismissal.
    for (int count = 0; topWindow() != window; ++count) {
        if (count == kMostWindows || !dismiss()) fail("never came to the window \"" + std::string(window) + "\"");
    }
}

void Player::dismissUntilText(std::string_view part) const {
    for (int count = 0; !topWindowSays(part); ++count) {
        if (count == kMostWindows || !dismiss()) fail("no window says \"" + std::string(part) + "\"");
    }
}

std::vector<std::shared_ptr<runtime::TextField>> Player::topWindowFields() const {
    auto fields = game_.fields();
    // With no window open every field is dropped, so a search for text finds nothing.
    std::erase_if(fields,
                  [window = topView()](const auto& field) { return !window || !window->body().contains(*field); });
    return fields;
}

bool Player::topWindowSays(std::string_view part) const {
    return std::ranges::any_of(topWindowFields(),
                               [part](const auto& field) { return field->text().find(part) != std::string::npos; });
}

void Player::watchAdvert() const {
    // The advert has to be seen open first; waiting only for its button to be absent could succeed
    // before it has appeared.
    game_.waitUntil([this] { return game_.find("onCloseAdvert") != nullptr; });
    game_.waitUntil([this] { return game_.find("onCloseAdvert") == nullptr; });
    game_.settle();
}

void Player::pressRow(std::string_view part) const {
    for (int scrolls = 0; scrolls < kMostScrolls; ++scrolls) {
        for (const auto& row : game_.findAll("infoTxt")) {
            const auto field = std::dynamic_pointer_cast<runtime::TextField>(row);
            // The search covers the whole game, so rows outside the topmost window are passed over
            // here.
            if (!topView() || !topView()->body().contains(*row) || !field->text().starts_with(part)) continue;
            const runtime::Point middle = row->globalBounds().centre();
            // A row can exist while it is scrolled out of view or covered. It is tapped only if
            // the thing hit at its middle belongs to the same parent.
            if (!row->parent()->contains(game_.stage().targetAt(middle))) continue;
            game_.tapAt(middle);
            return game_.settle();
        }
        // Scrolls one way only, so a row above the list's present position is not found. The rows
        // are gathered afresh after each scroll.
        game_.wheel(kListMiddle, -2);
        game_.settle();
    }
    fail("no row begins with \"" + std::string(part) + "\"");
}

void Player::openMenu(int menuId) const {
    // The id picks the button and the menu, but the row is found by the menu's name, as on the
    // screen.
    for (const auto& [button, menus] : statusMenus()) {
        for (const auto& menu : menus) {
            if (menu->id != menuId) continue;
            press(button);
            return pressRow(menu->getName1());
        }
    }
    fail("menu " + std::to_string(menuId) + " is not offered");
}

void Player::openActivity(int activityId) const {
    for (const auto& [button, menus] : statusMenus()) {
        for (const auto& menu : menus) {
            if (std::ranges::count(menu->getArrayID(), activityId) == 0) continue;
            // The first menu that lists the activity is used. openMenu looks it up again by id and
            // taps its way there, which leaves the activity rows on top for pressRow.
            openMenu(menu->id);
            return pressRow(life::WrokParameter(activityId).getName1());
        }
    }
    fail("no menu offers activity " + std::to_string(activityId));
}

void Player::visit(const Person& person) const {
    press("onFriend");
    // Clears whatever has opened over the list of people.
    dismissUntil("Win1UI");
    // A child's row begins with son or daughter and the age, not with a name, so of two sons of
    // the same age the upper row is taken.
    const std::string child = (person->isBoy() ? "儿子(" : "女儿(") + person->getAgeString();
    pressRow(person->isChild() ? child : person->getName1());
}

void Player::endMonth() const {
    const int before = life::gameData().months;
    press("onNext");
    // The month counter, not the window, tells whether the turn went through. A reminder holds it
    // back until it is confirmed; any other cause leaves the counter unchanged and fails below.
    if (life::gameData().months == before && topWindow() == life::Skin::Reminder) press("btn/onOK");
    if (life::gameData().months == before) fail("the month did not end");
}

void Player::passMonths(int count) const {
    for (int month = 0; month < count; ++month) {
        // Windows are cleared after each month, because the next onNext needs a free status
        // screen.
        endMonth();
        dismissUntil();
    }
}

void Player::fail(const std::string& why) const { throw DriverError(why + "\n" + game_.describe()); }

}  // namespace support
