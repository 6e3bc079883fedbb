#pragma once

namespace runtime {

class Window;

/// The real date, in milliseconds since the epoch.
double systemWallClock();

/// Runs the open run in real time until the window is closed or the game asks to quit: sixty frames a second while
/// anything listens for frames, and otherwise asleep until the next timer or event.
void runMainLoop(Window& window);

}  // namespace runtime
