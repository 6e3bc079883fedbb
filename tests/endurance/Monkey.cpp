/*
 * Plays the game with weighted random input and throws when there is no getting on. play() repeats
 * an input, a wait, a look and a check for progress; after more than 250 inputs without any,
 * findWayOn() searches more purposefully and raises DriverError if that fails too. tally_.inputs
 * is the clock by which progress is measured. The choices come from one seeded dice, so an added
 * or removed throw changes the whole run after it.
 */
#include "tests/endurance/Monkey.h"

#include <algorithm>
#include <array>
#include <map>

#include "life/state/GameData.h"
#include "runtime/core/Scheduler.h"
#include "runtime/input/Input.h"
#include "runtime/render/MemoryScreen.h"
#include "runtime/store/LocalStores.h"
#include "tests/support/GemPlayer.h"

namespace support {
namespace {

using runtime::DisplayObject;
using runtime::Input;
using runtime::Point;
using runtime::Sprite;
using runtime::Stage;

// Counted in inputs, not in time; the limit below is counted in the taps of one search.
constexpr int kLongestWithoutProgress = 250;
constexpr int kLongestSearch = 600;
/// Frames are stepped in these longer strides while it waits, as on a slow machine.
constexpr double kStrideMilliseconds = 100;

/// How much it likes a button; 1 for those that are not named. What leaves the life would keep it shallow.
double appealOf(const std::string& button) {
    // The weights are relative to the other buttons in reach: beside a single unnamed button,
    // onNext is chosen five times in six.
    static const std::map<std::string, double> kAppeal{
        {"onNext", 5},    {"onOK", 2},         {"onFriend", 2},       {"onSet", 0.3},     {"onHome", 0.1},
        {"onVideo", 0.1}, {"onBackHome", 0.2}, {"onSelectRole", 0.2}, {"onNewGame", 0.1}, {"onExitGame", 0.1},
        {"onMore", 0.3},  {"onStore", 0.5},    {"onHelp1", 0.3},      {"onCJ", 0.5},      {"onCloseAdvert", 0.5}};
    const auto found = kAppeal.find(button);
    return found == kAppeal.end() ? 1 : found->second;
}

/// The buttons that lead on, the surest first.
constexpr std::array kWaysOn{"onNext", "onHome", "onExit", "onClose",    "onExit3",
                             "onNO",   "onOK3",  "onOK",   "onBackHome", "onPlay"};

/// Buttons are the children of a group that shows the hand; a row shows the hand itself.
void gatherButtons(const Sprite& parent, std::vector<const DisplayObject*>& found) {
    for (const auto& child : parent.children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (!sprite || !sprite->shows()) continue;
        if (sprite->mouseEnabled() && (sprite->handCursor() || (parent.handCursor() && !parent.mouseEnabled()))) {
            found.push_back(sprite);
        }
        if (sprite->mouseChildren()) gatherButtons(*sprite, found);
    }
}

// With weights 5, 2 and 1 a draw of 6 leaves 1 after the first item and -1 after the second, which
// is chosen. The search stops short of the last item, which is the answer if rounding leaves a
// rest. The list must not be empty.
template <class Item, class Weight>
const Item& weighted(const std::vector<Item>& items, Dice& dice, Weight weightOf) {
    double sum = 0;
    for (const Item& item : items) sum += weightOf(item);
    double left = dice.between(0, sum);
    return *std::find_if(items.begin(), items.end() - 1,
                         [&](const Item& item) { return (left -= weightOf(item)) < 0; });
}

}  // namespace

Monkey::Monkey(GameDriver& game, std::uint64_t seed) : game_(game), player_(game), dice_(seed) {}

Monkey::~Monkey() = default;

// The number of inputs is a minimum, as the taps of findWayOn() count too. The search at the end
// proves that the run has not stopped in a dead end.
void Monkey::play(int inputs) {
    launch();
    while (tally_.inputs < inputs) {
        makeInput();
        if (game_.quitRequested()) relaunch();
        wait();
        look();
        noteProgress();
        if (tally_.inputs - progressAt_ > kLongestWithoutProgress) findWayOn();
    }
    findWayOn();
    screen_.reset();
    game_.quit();
}

void Monkey::launch() {
    game_.launch();
    screen_ = std::make_unique<runtime::MemoryScreen>();
    ++tally_.launches;
    // The launch above used the old seed, so each launch of a run gets a different one.
    ++game_.options.seed;
}

void Monkey::makeInput() {
    struct Move {
        void (Monkey::*make)();
        double weight;
    };
    // The weights add up to 99.25, so they are nearly percentages: the disk is spoilt about once
    // in 1000 inputs.
    static const std::vector<Move> kMoves{
        {&Monkey::tapButton, 72},     {&Monkey::tapTwice, 8},    {&Monkey::tapAnywhere, 6},
        {&Monkey::holdButton, 2},     {&Monkey::drag, 3},        {&Monkey::swipe, 3},
        {&Monkey::turnWheel, 3},      {&Monkey::useKeyboard, 1}, {&Monkey::goToBackground, 1},
        {&Monkey::spoilTheDisk, 0.1}, {&Monkey::relaunch, 0.15}};
    (this->*weighted(kMoves, dice_, [](const Move& move) { return move.weight; }).make)();
    ++tally_.inputs;
}

// A third of the inputs come in the very next frame, and another third in the middle of an animation. The rare long
// wait sees an advert out, and the pause between two.
void Monkey::wait() {
    constexpr std::array kMilliseconds{0, 0, 0, 50, 100, 200, 500, 500, 600};
    auto& scheduler = runtime::Scheduler::instance();
    double left = dice_.chance(0.02) ? dice_.between(1000, 8000) : dice_.anyOf(kMilliseconds);
    // A wait of 250 becomes steps of 100, 100 and 50; a wait of 0 makes no step, and the next
    // input meets the same frame.
    for (; left > 0; left -= kStrideMilliseconds) scheduler.step(std::min(left, kStrideMilliseconds));
}

void Monkey::look() {
    tally_.windows.insert(GemPlayer::hasBoard() ? "GemBoard" : player_.topWindow());
    if (dice_.chance(0.008)) screen_->paintStage();
}

std::vector<Monkey::Button> Monkey::buttons() const {
    std::vector<const DisplayObject*> all;
    gatherButtons(game_.stage(), all);
    std::vector<Button> reached;
    for (const DisplayObject* button : all) {
        const runtime::Rect area = button->globalBounds().intersection(Stage::kArea);
        if (area.empty()) continue;
        // What is hit at the centre of the visible part must be the button or something inside it,
        // so a button covered by a window is left out. The cast holds because gatherButtons()
        // collects nothing but sprites.
        if (static_cast<const Sprite*>(button)->contains(game_.stage().targetAt(area.centre()))) {
            reached.push_back({button->name(), area.centre()});
        }
    }
    return reached;
}

Point Monkey::anyButton() {
    const auto reached = buttons();
    // This also keeps an empty list from weighted().
    if (reached.empty()) return anyPlace();
    return weighted(reached, dice_, [](const Button& button) { return appealOf(button.name); }).place;
}

Point Monkey::anyPlace() { return {dice_.between(0, Stage::kWidth), dice_.between(0, Stage::kHeight)}; }

// The gems are no buttons.
void Monkey::tapButton() {
    // If the stage itself is hit at its centre, no window lies over the board. Then nearly all
    // taps go to random places, where the gems are, and the rest can still reach a button.
    const bool boardIsFree = GemPlayer::hasBoard() && &game_.stage().targetAt(Stage::kArea.centre()) == &game_.stage();
    game_.tapAt(boardIsFree && dice_.chance(0.97) ? anyPlace() : anyButton());
}

// Both taps can arrive within one frame, before what the first has closed is gone.
void Monkey::tapTwice() {
    const Point first = anyButton();
    // Chosen before the first tap, so it aims at what was there then.
    const Point second = dice_.chance(0.7) ? first : anyButton();
    Input::instance().press(first);
    Input::instance().release(first);
    game_.step(dice_.chance(0.5) ? 0 : dice_.below(10));
    game_.tapAt(second);
}

void Monkey::tapAnywhere() { game_.tapAt(anyPlace()); }

void Monkey::holdButton() {
    const Point place = anyButton();
    game_.hover(place);
    Input::instance().press(place);
    wait();
    // One time in five the press is left hanging, and later inputs meet it.
    if (dice_.chance(0.8)) Input::instance().release(place);
}

// It may end outside the window.
void Monkey::drag() {
    const Point from = dice_.chance(0.5) ? anyButton() : anyPlace();
    const Point to = from + anyPlace() - Stage::kArea.centre();
    game_.drag(from, to, 1 + dice_.below(8));
}

// About as far as from one gem to the next.
void Monkey::swipe() {
    constexpr std::array<Point, 4> kStrokes{{{48, 0}, {-48, 0}, {0, 48}, {0, -48}}};
    const Point from = anyPlace();
    game_.drag(from, from + dice_.anyOf(kStrokes), 2);
}

void Monkey::turnWheel() {
    const Point place = anyButton();
    game_.wheel(place, dice_.between(-10, 4));
}

void Monkey::useKeyboard() {
    using enum runtime::Key;
    constexpr std::array kKeys{Back, Home, Backspace, Delete, Left, Right, Enter};
    Input::instance().type("<栀&");
    game_.key(dice_.anyOf(kKeys));
}

void Monkey::goToBackground() {
    game_.setActive(false);
    // Up to ten minutes in a single step, not in strides, as when a device wakes up.
    runtime::Scheduler::instance().step(dice_.between(0, 600'000));
    game_.setActive(true);
}

// The next flush fails at one of its steps.
void Monkey::spoilTheDisk() {
    constexpr int kStepsOfAFlush = 6;
    // The counter lives in the lambda and goes down with each step: a draw of 0 fails the first, a
    // draw of 2 the third. It then turns negative, so one spoiling causes one failure.
    runtime::LocalStores::instance().failsAt = [left = dice_.below(kStepsOfAFlush)](auto) mutable {
        return left-- == 0;
    };
}

// Half the time it leaves with whatever is open, unproven.
void Monkey::relaunch() {
    if (!game_.quitRequested() && dice_.chance(0.5)) findWayOn();
    // The screen goes before the game whose stage it paints; launch() makes a new one.
    screen_.reset();
    dice_.chance(0.5) ? game_.quit() : game_.kill();
    launch();
}

bool Monkey::noteProgress() {
    const int months = life::gameData().months;
    // Only a step of exactly one month counts. From 5 to 6 is progress; a jump from 3 to 10, as
    // when another life is loaded, just updates monthsSeen_.
    const bool monthPassed = months == std::exchange(monthsSeen_, months) + 1;
    if (monthPassed) ++tally_.months;
    const bool progress = monthPassed || game_.canTap("onUserZC");
    if (progress) progressAt_ = tally_.inputs;
    return progress;
}

void Monkey::findWayOn() {
    ++tally_.searches;
    // Ends a press that holdButton() may have left, which would disturb the taps.
    Input::instance().release(Input::instance().position());
    for (int taps = 0; taps < kLongestSearch; ++taps) {
        game_.settle();
        if (noteProgress()) return;
        auto reached = buttons();
        // For a dead life onNext is no way on, and as the first of kWaysOn it would be preferred
        // whenever it is in reach.
        if (life::gameData().isDead()) std::erase_if(reached, [](const Button& each) { return each.name == "onNext"; });
        // The result follows the order of kWaysOn, not that of the stage: with onOK and onHome in
        // reach it is onHome.
        const auto wayOn = std::ranges::find_first_of(kWaysOn, reached, {}, {}, &Button::name);
        if (wayOn != kWaysOn.end() && dice_.chance(0.6)) {
            game_.tapAt(std::ranges::find(reached, *wayOn, &Button::name)->place);
        } else {
            // Taken four times in ten even when a way on is in sight, so that a button leading in
            // a circle cannot hold the search.
            dice_.chance(0.8) ? tapButton() : tapAnywhere();
        }
        ++tally_.inputs;
    }
    throw DriverError("a dead end, after " + std::to_string(tally_.inputs) + " inputs\n" + game_.describe());
}

}  // namespace support
