#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "tools/autoplay/LifeStory.h"

namespace framework {
class XLSData;
}

namespace autoplay {

using Workbook = std::shared_ptr<framework::XLSData>;

/// A life that has not ended by this age is given up.
constexpr int kOldestAge = 110;

/// Plays the life in play until it is over or has reached that age.
void playOn(LifeStory& story, life::HeadlessGame& game, int untilAge = kOldestAge);
/// The same until it is over, too old, or `reached` holds at the start of a month, as the player finds it.
void playOn(LifeStory& story, life::HeadlessGame& game, const std::function<bool()>& reached);

/// Lives one life, in a run of its own: the same seed and strategy give the same life. With `diary` given, its diary
/// and its summary are written there.
LifeStory liveALife(const Workbook& workbook, Strategy strategy, std::int64_t seed, std::ostream* diary = nullptr);

/// Lives `count` lives from the seed on, taking the strategies in turn, shared out between `jobs` processes.
std::vector<LifeStory> liveLives(const Workbook& workbook, const std::vector<Strategy>& strategies, std::int64_t seed,
                                 int count, int jobs);

}  // namespace autoplay
