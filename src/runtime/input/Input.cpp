/*
 * Holds the state of the one pointer, the focus and the drag, and sends events from it. Each
 * report first settles the position through travelTo(), then looks up the target afresh, since
 * listeners may have changed the display list. Events climb from the target to the stage;
 * underlays get presses and moves that land on the stage itself, and the rest of such a press.
 * Text goes to the field that focus() still finds fit.
 */
#include "runtime/input/Input.h"

#include <algorithm>
#include <utility>

#include "runtime/display/Stage.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextField.h"

namespace runtime {
namespace {

using Type = PointerEvent::Type;

Signal<const PointerEvent&>& listeners(DisplayObject& object, Type type) {
    switch (type) {
        case Type::Press: return object.pressed;
        case Type::Release: return object.released;
        case Type::Tap: return object.tapped;
        case Type::Over: return object.pointerOver;
        case Type::Out: return object.pointerOut;
        case Type::Wheel: return object.wheeled;
        case Type::Move: break;
    }
    return object.pointerMoved;
}

std::shared_ptr<DisplayObject> targetAt(Point point) { return Stage::instance().targetAt(point).shared_from_this(); }

bool isStage(const std::shared_ptr<DisplayObject>& object) { return object.get() == &Stage::instance(); }

Point pointerInParentOf(const DisplayObject& object, Point position) {
    return object.parent() ? object.parent()->globalToLocal(position) : position;
}

}  // namespace

bool Input::travelTo(Point point) {
    // After a press at (100, 100), a report of (105, 100) is 5 away and changes nothing; (109,
    // 100) is 9 away and starts the travel, after which even small moves count until the next
    // press.
    if (down_ && !travelled_ && (point - position_).length() < kSlop) return false;
    travelled_ = true;
    return std::exchange(position_, point) != point;
}

void Input::move(Point point) {
    const bool moved = travelTo(point);
    // The dragged sprite moves first, so that the target is looked up with it in its new place.
    if (moved) followDrag();
    const auto target = targetAt(position_);
    // Done even without a move, as the display list may have changed beneath a still pointer.
    hover(target.get());
    if (!moved) return;
    send(Type::Move, *target);
    if (down_ ? pressedUnderlay_ : isStage(target)) sendToUnderlays(Type::Move);
}

void Input::press(Point point) {
    // A second press without a release ends the first, so that presses and releases stay paired.
    if (down_) release(position_);
    // Comes before `down_` is set, so the slop cannot hold the position back from the new press.
    move(point);
    down_ = true;
    travelled_ = false;
    const auto target = targetAt(position_);
    pressTarget_ = target;
    pressedUnderlay_ = isStage(target);
    setFocus(std::dynamic_pointer_cast<TextField>(target));
    send(Type::Press, *target);
    if (pressedUnderlay_) sendToUnderlays(Type::Press);
}

void Input::release(Point point) {
    if (!down_) return;
    move(point);
    down_ = false;
    const auto target = targetAt(position_);
    send(Type::Release, *target);
    if (std::exchange(pressedUnderlay_, false)) sendToUnderlays(Type::Release);
    // Read after the Release listeners, so they can still cancel the tap. It also needs the same
    // target as the press, still on the stage.
    if (std::exchange(pressTarget_, {}).lock() == target && target->stage()) send(Type::Tap, *target);
}

void Input::leave() {
    // While pressed, the pointer keeps its hover until the release.
    if (!down_) hover(nullptr);
}

void Input::wheel(double notches) { send(Type::Wheel, *targetAt(position_), notches); }

void Input::hover(DisplayObject* target) {
    const auto left = hovered_.lock();
    if (left.get() == target) return;
    // Stored before the signals, so a listener that causes another hover starts from the new
    // target.
    hovered_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
    if (left) send(Type::Out, *left);
    if (target) send(Type::Over, *target);
}

bool Input::showsHand() const {
    const auto hovered = hovered_.lock();
    for (const DisplayObject* each = hovered.get(); each; each = each->parent()) {
        if (each->handCursor()) return hovered->stage() != nullptr;
    }
    return false;
}

void Input::send(Type type, DisplayObject& target, double notches) {
    // The road is fixed, and kept alive, before any listener can close a part of it.
    std::vector<std::shared_ptr<DisplayObject>> road;
    for (DisplayObject* each = &target; each; each = each->parent()) road.push_back(each->shared_from_this());
    const PointerEvent event{type, &target, position_, down_, notches};
    for (const auto& object : road) listeners(*object, type).emit(event);
}

void Input::sendToUnderlays(Type type) {
    Stage& stage = Stage::instance();
    for (Underlay* underlay : stage.underlays()) {
        // An earlier underlay may have disconnected this one, so the current list is asked before
        // the pointer is used.
        if (std::ranges::count(stage.underlays(), underlay) > 0) underlay->onPointer({type, &stage, position_, down_});
    }
}

void Input::startDrag(Sprite& sprite, std::optional<Rect> limits) {
    // With the sprite at (50, 50) and the pointer at (60, 55) in its parent, the offset is (-10,
    // -5); a pointer at (100, 80) then puts it at (90, 75).
    drag_ = Drag{sprite.weak_from_this(), sprite.position() - pointerInParentOf(sprite, position_), limits};
}

void Input::stopDrag(const Sprite& sprite) {
    if (drag_ && drag_->sprite.lock().get() == &sprite) drag_.reset();
}

void Input::followDrag() {
    const auto sprite = drag_ ? drag_->sprite.lock() : nullptr;
    // A sprite that is gone or off the stage ends the drag for good, even if it comes back.
    if (!sprite || !sprite->stage()) {
        drag_.reset();
        return;
    }
    Point place = pointerInParentOf(*sprite, position_) + drag_->offset;
    if (const auto& limits = drag_->limits) {
        place.x = std::max(limits->x, std::min(place.x, limits->right()));
        place.y = std::max(limits->y, std::min(place.y, limits->bottom()));
    }
    sprite->setPosition(place);
}

std::shared_ptr<TextField> Input::focus() const {
    const auto field = focus_.lock();
    // Checked at each call, so a field that has left the stage or is no longer editable gets no
    // text.
    return field && field->editable() && field->stage() ? field : nullptr;
}

void Input::setFocus(const std::shared_ptr<TextField>& field) {
    if (const auto former = focus_.lock(); former && former != field && former->editable()) {
        former->editor()->setFocused(false);
    }
    focus_.reset();
    if (!field || !field->editable()) return;
    focus_ = field;
    field->editor()->setFocused(true);
}

void Input::key(Key key) {
    if (const auto field = focus()) {
        if (key == Key::Enter) {
            // Enter gives up the focus and does not reach the editor.
            setFocus(nullptr);
        } else {
            field->editor()->key(key);
        }
    }
    Stage::instance().keyPressed.emit(key);
}

void Input::type(std::string_view text) {
    if (const auto field = focus()) field->editor()->insert(text);
}

void Input::compose(std::string_view text) {
    if (const auto field = focus()) field->editor()->compose(text);
}

}  // namespace runtime
