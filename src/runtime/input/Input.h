#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"
#include "runtime/input/PointerEvent.h"

namespace runtime {

class Sprite;
class TextField;

/// Turns what the window or a test reports, in stage coordinates, into the events of the display list.
class Input {
public:
    /// A press counts as unmoved until it has travelled this far, so that a shaky finger still taps a row.
    static constexpr double kSlop = 8;

    static Input& instance() { return runLong<Input>(); }

    void move(Point point);
    void press(Point point);
    void release(Point point);
    /// The mouse has left the window, or the finger the glass.
    void leave();
    void wheel(double notches);
    /// Editing keys go to the focused field; the stage hears every key.
    void key(Key key);
    /// Finished text for the focused field.
    void type(std::string_view text);
    /// What the input method shows while it composes.
    void compose(std::string_view text);
    /// The window emits it for the copy key, and the field that has a selection hears it.
    Signal<> copyRequested;

    Point position() const { return position_; }
    bool down() const { return down_; }
    bool showsHand() const;
    /// The release of the current press will be no tap.
    void cancelTap() { pressTarget_.reset(); }

    /// The editable field on the stage that was last pressed, until something else is; may be null.
    std::shared_ptr<TextField> focus() const;
    void setFocus(const std::shared_ptr<TextField>& field);

    void startDrag(Sprite& sprite, std::optional<Rect> limits);
    void stopDrag(const Sprite& sprite);

private:
    struct Drag {
        std::weak_ptr<DisplayObject> sprite;
        Point offset;
        std::optional<Rect> limits;
    };

    /// Moves the reported position; false while the press is still within its slop or nothing has moved.
    bool travelTo(Point point);
    void followDrag();
    void hover(DisplayObject* target);
    void send(PointerEvent::Type type, DisplayObject& target, double notches = 0);
    void sendToUnderlays(PointerEvent::Type type);

    Point position_;
    bool down_ = false;
    bool travelled_ = false;
    bool pressedUnderlay_ = false;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::weak_ptr<DisplayObject> hovered_;
    std::weak_ptr<TextField> focus_;
    std::optional<Drag> drag_;
};

}  // namespace runtime
