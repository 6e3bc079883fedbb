#pragma once

#include <functional>

#include "screens/debug/DebugBar.h"

// The commands of the play scene's debug bars.
namespace screens {

/// Money, attributes, the calendar and the cast.
DebugCommands playerCommands();
/// Events, activities, work and the shop.
DebugCommands storyCommands();
/// Those that act on an id `a` and a value `b`, which are asked for each time.
DebugCommands idCommands(const std::function<int()>& a, const std::function<int()>& b);

}  // namespace screens
