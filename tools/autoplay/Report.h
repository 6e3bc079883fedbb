#pragma once

#include <iosfwd>
#include <vector>

#include "tools/autoplay/LifeStory.h"

namespace autoplay {

/// Writes how the lives went, what was never reached, and each balance goal with its measure. True when every goal is
/// met. It reads names from the workbook of the current run.
bool writeReport(std::ostream& out, const std::vector<LifeStory>& stories);

/// Writes how often the lives lost track of her story, by kind, and then each break with the life it was seen in. True
/// when there was none.
bool writeContinuity(std::ostream& out, const std::vector<LifeStory>& stories);

}  // namespace autoplay
