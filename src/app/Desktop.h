#pragma once

namespace app {

enum class Build { Release, Debug };

/// Plays the game in a window until it is quit, and returns the process's exit status.
int runOnDesktop(Build build);

}  // namespace app
