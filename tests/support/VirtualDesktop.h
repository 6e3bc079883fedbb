#pragma once

#include <optional>
#include <span>
#include <string>

#include "runtime/display/Pixels.h"
#include "tests/support/Process.h"
#include "tests/support/Scratch.h"

namespace support {

/// A piece of the screen, by which a button or a scene is known again.
struct Sight {
    /// Cuts the area out of a picture of the stage.
    Sight(const runtime::Pixels& stage, const runtime::Rect& area);

    int left;
    int top;
    runtime::Pixels pixels;
};

/// An X server without a monitor (Xvfb), on which real executables are watched and clicked from outside. While it
/// lives it is this process's DISPLAY. Places are given on the stage of a game window in the middle of its screen.
class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop();

    bool shows(const Sight& sight) const { return showsAt(sight, sight.top); }
    /// The middle of the sight, at whatever height it shows: a dialog's buttons move with the length of its text.
    std::optional<runtime::Point> locate(const Sight& sight) const;
    runtime::Pixels capture() const;

    /// Clicks, and takes the pointer off the window's buttons again, which look different under it.
    void click(runtime::Point point) const;
    /// Presses a key of this X name.
    void press(const std::string& key) const;

private:
    const std::uint32_t* stageRow(int y) const;
    bool showsAt(const Sight& sight, int top) const;

    ScratchFolder folder_;
    std::optional<Process> server_;
    std::optional<ScopedVariable> display_;
    ScopedVariable driver_{"SDL_VIDEODRIVER", "x11"};
    /// The file that the server draws into, which ends with the screen's pixels.
    std::span<std::uint8_t> frameFile_;
};

}  // namespace support
