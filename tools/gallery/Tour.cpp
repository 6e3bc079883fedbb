/*
 * Finds a lived life that meets a condition, plants it as the game's saved store and photographs
 * the screens reached from there. A search replays lives seed by seed outside the running game,
 * and the one chosen is loaded by a fresh launch, so everything held from the earlier life must be
 * looked up again. Pictures share one running number per chapter. Text faults and unexpected
 * replay errors are collected as lines, while a state that no seed reaches is thrown.
 */
#include "tools/gallery/Tour.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "life/records/FriendParameter.h"
#include "life/state/GameData.h"
#include "life/state/Shared.h"
#include "life/windows/WindowLayer.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Cbor.h"
#include "tests/support/LivedLife.h"

namespace gallery {
namespace {

using runtime::toText;

/// A drag by a page of rows, slow enough not to fling the list.
constexpr runtime::Point kPageFoot{240, 640};
constexpr runtime::Point kPageHead{240, 280};
// The drag covers 640 - 280 = 360 units upwards, 4 a frame over 90 frames.
constexpr int kPageDragFrames = 90;
/// More than any list of the game has, so that a screen that never comes to rest ends the list.
constexpr int kMostPages = 20;

/// The texts on the screen and their heights, so that a list that has moved by less than a page counts as moved.
std::vector<std::pair<std::string, long>> textsAndPlaces(const Tour& tour) {
    std::vector<std::pair<std::string, long>> shown;
    // Rounding to whole units keeps tiny differences in position from counting as movement.
    for (const auto& field : tour.fields()) shown.emplace_back(field->text(), std::lround(field->globalBounds().y));
    return shown;
}

}  // namespace

support::Person someone(const std::function<bool(const life::FriendParameter&)>& fits) {
    for (const support::Person& person : life::gameData().roleList) {
        if (fits(*person)) return person;
    }
    throw support::DriverError("nobody in her life is the one wanted");
}

bool hasSomeone(const std::function<bool(const life::FriendParameter&)>& fits) {
    return std::ranges::any_of(life::gameData().roleList, [&](const auto& person) { return fits(*person); });
}

// GameDriver is the first base, so it is already built when Player receives the reference to it.
// The error handler captures this, so the tour must stay at its address while the handler is in
// use.
Tour::Tour(std::string folder, std::string chapter)
    : Player(static_cast<GameDriver&>(*this)), folder_(std::move(folder)), chapter_(std::move(chapter)) {
    onError = [this](const std::string& line) { faults_.push_back(chapter_ + ": " + line); };
}

void Tour::liveUntil(autoplay::Strategy strategy, const std::string& what, const std::function<bool()>& reached,
                     int seeds, const std::function<bool()>& hopeless) {
    if (running()) quit();
    std::optional<runtime::Value> store;
    // The range is fixed before the search: with seed_ at 1 and 6 seeds it tries 1 to 6, and if 3
    // serves, the next search tries 3 to 8.
    const std::uint64_t last = seed_ + static_cast<std::uint64_t>(seeds) - 1;
    for (std::uint64_t seed = seed_; seed <= last && !store; ++seed) {
        bool found = false;
        const auto stop = [&] {
            found = reached();
            return found || (hopeless && hopeless());
        };
        try {
            store = support::storeOfLivedLife(strategy, seed, stop);
        } catch (const std::runtime_error& error) {
            // The string_view makes this compare the text, not the pointers. A life that merely
            // went by is passed over quietly; other runtime errors are noted, and the next seed is
            // tried.
            if (error.what() != std::string_view(support::kLifeWentBy)) {
                faults_.push_back(chapter_ + ": the " + std::string(autoplay::nameOf(strategy)) + " life of seed " +
                                  toText(seed) + ": " + error.what());
            }
        }
        // A life stopped by hopeless can still return a store, which must be dropped or the loop
        // would end with it.
        if (!found) store.reset();
        if (store) seed_ = seed;
    }
    if (!store) {
        // Back to the life that was planted last, so that the chapter can go on without this state.
        goOn();
        throw support::DriverError("no " + std::string(autoplay::nameOf(strategy)) + " life of seeds " + toText(seed_) +
                                   " to " + toText(last) + " reaches " + what);
    }
    support::plantStore(dataFolder(), runtime::toCbor(*store));
    goOn();
}

void Tour::goOn() {
    launch();
    press("onPlay");
    dismissUntil();
    support::withoutLuck();
}

void Tour::liveTo(autoplay::Strategy strategy, int age, int month) {
    liveUntil(strategy, toText(age) + "岁" + toText(month) + "月", [age, month] {
        const life::GameData& life = life::gameData();
        // The month counts only in the year of that age: for 20 and month 5, January at 21 passes.
        return life.year > age || (life.year == age && life.month >= month);
    });
}

void Tour::takeUp(int activityType) {
    openActivity(support::findOpenActivity(activityType));
    press("btn/onOK");
    dismissUntil();
}

void Tour::snap(const std::string& name) {
    hover({});
    ++pictures_;
    const std::string title = chapter_ + (pictures_ < 10 ? "-0" : "-") + toText(pictures_) + "-" + name;
    for (const int scale : {1, 2}) savePng(folder_ + "/" + toText(scale) + "x/" + title + ".png", scale);
    for (const std::string& fault : textFaults(scrolling)) faults_.push_back(title + ": " + fault);
}

void Tour::shoot(const std::string& name) {
    settle();
    snap(name);
}

void Tour::shootAndClose(const std::string& name) {
    shoot(name);
    life::windows().closeAllWindows();
    step();
}

void Tour::shootList(const std::string& name) {
    settle();
    int pages = 0;
    // The empty start lets the first page be shot, and a list that cannot scroll ends after one
    // picture.
    for (std::vector<std::pair<std::string, long>> shown; shown != textsAndPlaces(*this); settle()) {
        if (++pages > kMostPages) {
            faults_.push_back(chapter_ + ": the list " + name + " still moves after " + toText(kMostPages) + " pages");
            return;
        }
        shown = textsAndPlaces(*this);
        snap(name);
        drag(kPageFoot, kPageHead, kPageDragFrames);
    }
}

}  // namespace gallery
