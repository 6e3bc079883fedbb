#pragma once

#include "runtime/display/Geometry.h"

namespace runtime {

class DisplayObject;

/// What the one pointer, mouse or finger, has done. It goes to its target and then to each ancestor up to the stage.
struct PointerEvent {
    enum class Type { Press, Release, Tap, Move, Over, Out, Wheel };

    Type type = Type::Move;
    /// The object that takes the pointer there; the stage when no other does.
    DisplayObject* target = nullptr;
    /// In stage coordinates. After a press it stays at the press until the pointer has travelled a few pixels.
    Point position;
    /// Whether the button or finger is down.
    bool down = false;
    /// Notches of the wheel; positive is away from the user.
    double wheel = 0;
};

/// The hardware keys and the keys that edit a text.
enum class Key { Menu, Home, Back, Backspace, Delete, Left, Right, LineStart, LineEnd, Enter };

}  // namespace runtime
