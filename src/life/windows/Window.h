#pragma once

#include <functional>
#include <memory>

#include "runtime/core/Signal.h"

namespace life {

using Action = std::function<void()>;

/// The rules' side of one open window. Its view owns it, draws it, passes taps to it and follows its signals.
class Window : public std::enable_shared_from_this<Window> {
public:
    virtual ~Window() = default;

    /// Sends the window away. Harmless when it has left already.
    virtual void onExit();
    bool isOpen() const { return open_; }

    /// Emitted once; the view answers with its exit movement.
    runtime::Signal<> exiting;
    /// Asks the view for one falling celebration icon: its frame, x and y.
    runtime::Signal<int, double, double> iconDropped;

private:
    bool open_ = true;
};

}  // namespace life
