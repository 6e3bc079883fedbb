#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/Dice.h"
#include "tests/support/Player.h"

namespace runtime {
class MemoryScreen;
}

namespace support {

/// Does at random all that a hand can do to the game, without waiting for it, and mostly to real buttons so that it
/// gets somewhere. It throws a DriverError at a dead end: a state from which no taps lead to the next month or home.
///
/// Whenever a month passes or the home screen shows, all the states before have been shown to be no dead ends. When
/// neither has happened for long, or a relaunch would hide the answer, the monkey sets out for them on purpose.
class Monkey {
public:
    /// How far it got.
    struct Tally {
        int inputs = 0;
        int months = 0;
        int launches = 0;
        int searches = 0;
        /// The library names of the windows that were on top.
        std::set<std::string> windows;
    };

    Monkey(GameDriver& game, std::uint64_t seed);
    ~Monkey();

    /// Launches the game, makes at least this many inputs, looks for a way on from where they have led, and quits.
    void play(int inputs);
    const Tally& tally() const { return tally_; }

private:
    struct Button {
        std::string name;
        runtime::Point place;
    };

    /// The buttons and rows that a tap would reach now.
    std::vector<Button> buttons() const;
    runtime::Point anyButton();
    runtime::Point anyPlace();

    void tapButton();
    void tapTwice();
    void tapAnywhere();
    void holdButton();
    void drag();
    void swipe();
    void turnWheel();
    void useKeyboard();
    void goToBackground();
    void spoilTheDisk();
    void relaunch();

    void launch();
    void makeInput();
    void wait();
    void look();
    /// Whether a month has passed, or the home screen shows.
    bool noteProgress();
    void findWayOn();

    GameDriver& game_;
    Player player_;
    Dice dice_;
    Tally tally_;
    std::unique_ptr<runtime::MemoryScreen> screen_;
    int monthsSeen_ = 0;
    int progressAt_ = 0;
};

}  // namespace support
