#pragma once

#include <memory>
#include <string>

#include "runtime/display/Geometry.h"

union SDL_Event;

namespace runtime {

/// The game's window: it shows the stage of the open run and hands the mouse, touch and keys to Input.
/// Make it before the run and destroy it after, since it starts and ends SDL.
class Window {
public:
    /// Opens at the size of a stage with this margin. Throws std::runtime_error when there is no display.
    explicit Window(const std::string& title, double stageMargin = 0);
    ~Window();

    /// A file that cannot be read leaves the system's icon.
    void setIcon(const std::string& path);
    /// Tells the stage how large the screen is.
    void reportScreenSize() const;
    /// Sleeps until an event comes or the time is up.
    void waitForEvents(double milliseconds);
    /// Handles the events that are waiting.
    void handleEvents();
    /// Whether the window has been closed, or the process told to end.
    bool closed() const { return closed_; }

    /// Shows the stage if it has changed, and follows its settings, the cursor and the focus.
    void present();
    /// Whether present() has more to do even if nothing changes.
    bool wantsAnotherFrame() const;

private:
    struct Parts;

    Matrix stageToPixels() const;
    /// The window's points, in which the mouse is reported, need not be pixels.
    Matrix stageToPoints() const;
    Point toStage(int x, int y) const;
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleButton(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setActive(bool active);
    void followFocus();

    std::unique_ptr<Parts> parts_;
    bool closed_ = false;
    bool active_ = true;
    bool fullScreen_ = false;
    bool showsHand_ = false;
};

}  // namespace runtime
