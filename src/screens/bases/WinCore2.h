#pragma once

#include <memory>
#include <string_view>

#include "screens/bases/ViewBody.h"

namespace life {
class Window;
}

namespace screens {

/// What pop-up and list windows share: a veil, an exit movement, and the buttons "onExit", "onExit3" and "onClose".
class WindowBody : public ViewBody {
public:
    /// Leaves with the window's exit movement, taking no more taps, and then closes.
    void onExit();
    /// Closes at once.
    void onClose() { removeAllChild(); }

protected:
    explicit WindowBody(std::string_view className);

    /// Leaves when the rules send their side of the window away, and shows the icons they drop on it. From now on the
    /// exit button goes through the rules too.
    void follow(const std::shared_ptr<life::Window>& window);
    /// Drops in from just above its place, over a veil of this opacity.
    void dropIn(double veilAlpha);
    /// By default the window flies off the top.
    virtual void moveOut();
    /// Moves there in the time of an exit and closes, while the veil fades.
    void leaveTo(runtime::TweenOptions place, double veilSeconds);

    /// The veil; null when the window has none.
    std::shared_ptr<framework::BlackBackground> myBG;
};

/// A pop-up window.
class WinCore2 : public WindowBody {
public:
    /// A window that the window layer shows through addListWin() gets its entrance there.
    enum class Entrance { Own, FromLayer };

    explicit WinCore2(std::string_view className, Entrance entrance = Entrance::Own);

    /// The standard entrance.
    void addComEffect();
    /// Makes its card reach at least from top to bottom, so that it hides the windows beneath it. A window that cannot
    /// grow stays as it is.
    virtual void cover(double /*top*/, double /*bottom*/) {}

protected:
    /// Two layers above the clip's own content.
    const std::shared_ptr<ViewBody> layer1 = addLayer();
    const std::shared_ptr<ViewBody> layer2 = addLayer();
};

}  // namespace screens
