#include "tools/gallery/Tour.h"

#include <cmath>
#include <utility>
#include <vector>

#include "life/records/Attr.h"
#include "life/state/Shared.h"
#include "life/windows/WindowLayer.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/TextField.h"

namespace gallery {
namespace {

using runtime::toText;

/// A drag by a page of rows, slow enough not to fling the list.
constexpr runtime::Point kPageFoot{240, 640};
constexpr runtime::Point kPageHead{240, 280};
constexpr int kPageDragFrames = 90;
/// More than any list of the game has, so that a screen that never comes to rest ends the list.
constexpr int kMostPages = 20;

/// The texts on the screen and their heights, so that a list that has moved by less than a page counts as moved.
std::vector<std::pair<std::string, long>> textsAndPlaces(const Tour& tour) {
    std::vector<std::pair<std::string, long>> shown;
    for (const auto& field : tour.fields()) shown.emplace_back(field->text(), std::lround(field->globalBounds().y));
    return shown;
}

}  // namespace

Tour::Tour(std::string folder, std::string chapter)
    : Player(static_cast<GameDriver&>(*this)), folder_(std::move(folder)), chapter_(std::move(chapter)) {
    onError = [this](const std::string& line) { faults_.push_back(chapter_ + ": " + line); };
}

void Tour::beginLifeAt(int age, int month) {
    namespace Attr = life::Attr;
    beginLife();
    support::withoutLuck();
    passMonths(1);
    support::setDate(age, month);
    for (const auto& [attribute, value] : {std::pair{Attr::Money, 1'286'000},
                                           {Attr::Health, 86},
                                           {Attr::Mood, 72},
                                           {Attr::Charm, 91},
                                           {Attr::Intelligence, 124},
                                           {Attr::EmotionalIntelligence, 108},
                                           {Attr::Popularity, 35'200}}) {
        support::setValue(attribute, value);
    }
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
