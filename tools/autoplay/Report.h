#pragma once

#include <iosfwd>
#include <vector>

#include "tools/autoplay/LifeStory.h"

namespace life {
class EventParameter;
}

namespace autoplay {

/// Writes how the lives went, what was never reached, and each balance goal with its measure. True when every goal is
/// met. It reads names from the workbook of the current run.
bool writeReport(std::ostream& out, const std::vector<LifeStory>& stories);

/// Writes how often the lives lost track of her story, by kind, and then each break with the life it was seen in. True
/// when there was none.
bool writeContinuity(std::ostream& out, const std::vector<LifeStory>& stories);

/// A scene of a range of ages, which the check would not have every life meet at one age and month: a scene of the
/// month's run (a monthly or repeatable one of the month's pass or of her people's, a fallback, a man's, or a yearly
/// one of January), drawn in a set month in more than one year of her age, whether the years stand in its ages column
/// or in its conditions on her age; or a fixed day of the month's run. Not a scene set off by an activity or a
/// message, one that ends her life, or one that the continuity file names as a moment by nature.
bool isRangeScene(const life::EventParameter& event);

}  // namespace autoplay
