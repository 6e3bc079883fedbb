#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/GameDriver.h"
#include "tests/support/LifeSetup.h"

namespace support {

/// The moves of a person who knows the game, made of taps on a GameDriver. Each waits for the screen to come to rest,
/// and throws a DriverError when it cannot be made.
class Player {
public:
    explicit Player(GameDriver& game) : game_(game) {}

    /// Taps a button, or what holds a text, and waits.
    void press(std::string_view path) const;
    void pressText(std::string_view part) const;

    // The way in.

    /// Agrees to the privacy policy and skips the opening film.
    void consent() const;
    /// From a first launch to the status screen of a new life, with nothing open over it.
    void beginLife() const;
    /// Launches again, and from the home screen goes on with the current slot.
    void relaunchAndContinue() const;

    // Windows.

    /// The library name of the topmost window of the scene; empty when none is open.
    std::string topWindow() const;
    /// Leaves the topmost window by its most modest way out. Returns false when none is open.
    bool dismiss() const;
    /// Dismisses windows until one of this library name is on top or, by default, until none is open.
    void dismissUntil(std::string_view window = {}) const;
    /// Dismisses windows until one that shows this text is on top.
    void dismissUntilText(std::string_view part) const;
    std::vector<std::shared_ptr<runtime::TextField>> topWindowFields() const;
    /// Whether the topmost window shows this text.
    bool topWindowSays(std::string_view part) const;
    /// Sits through the advert that has been asked for.
    void watchAdvert() const;

    // The life.

    /// Taps the row of the topmost list whose text begins with this, scrolling down to it.
    void pressRow(std::string_view part) const;
    /// From the status screen through the menus to the row of this menu, or activity, which is tapped.
    void openMenu(int menuId) const;
    void openActivity(int activityId) const;
    /// From the status screen into the person's window.
    void visit(const Person& person) const;
    /// Ends the month, past any reminder. What the new month opens stays open.
    void endMonth() const;
    /// Ends months, dismissing all that they open.
    void passMonths(int count) const;

private:
    [[noreturn]] void fail(const std::string& why) const;

    GameDriver& game_;
};

}  // namespace support
