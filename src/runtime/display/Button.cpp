/*
 * Turns the pointer signals into two flags, which select the state object that is measured and
 * drawn, while hits are tested on the separate hit state.
 */
#include "runtime/display/Button.h"

namespace runtime {

Button::Button(States states) {
    setStates(std::move(states));
    setHandCursor(true);
    pointerOver.connect([this](const PointerEvent&) { over_ = true; }).detach();
    // Leaving clears down_ too, so a press dragged off the button and back shows `over`, not
    // `down`.
    pointerOut.connect([this](const PointerEvent&) { over_ = down_ = false; }).detach();
    pressed.connect([this](const PointerEvent&) { down_ = true; }).detach();
    released.connect([this](const PointerEvent&) { down_ = false; }).detach();
}

void Button::setStates(States states) {
    states_ = std::move(states);
    for (auto* state : {&states_.over, &states_.down, &states_.hit}) {
        if (!*state) *state = states_.up;
    }
}

const std::shared_ptr<DisplayObject>& Button::shownState() const {
    if (down_) return states_.down;
    return over_ ? states_.over : states_.up;
}

Rect Button::contentBounds() const { return shownState() ? shownState()->boundsInParent() : Rect{}; }

void Button::drawContent(Canvas& canvas, const Paint& paint) const {
    if (shownState()) shownState()->draw(canvas, paint);
}

DisplayObject::Hit Button::hitContent(Point point) {
    // Passes on only whether there is content; the empty target lets hitTest() name the button
    // instead of the hit object.
    return {.content = states_.hit && states_.hit->hitTest(point).content};
}

}  // namespace runtime
