#pragma once

namespace gem {

// Both stop at the largest int.

/// The points for a group of `count` gems under the host's score factor `w2`.
int groupScore(int w2, int count);
/// A board's score with the bonus for leaving few gems.
int finalScore(int boardScore, int gemsLeft);

}  // namespace gem
