#pragma once

#include <functional>
#include <vector>

#include "runtime/tween/TweenOptions.h"
#include "runtime/tween/Tweenable.h"

namespace runtime {

/// Puts one aspect of a tween's target at a share of its way: 0 is where it began, 1 its end, and some curves
/// overshoot.
using Track = std::function<void(double share)>;

/// The tracks that the options ask for, from the target's present state. They must not outlive the target.
std::vector<Track> makeTracks(Tweenable& target, const TweenOptions& options);

}  // namespace runtime
