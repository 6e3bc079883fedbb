/*
 * Turns the position of a dragged knob into a whole value from 0 to 100. A press connects a
 * per-frame reader and a stage-wide release, and the release drops both. Each reading stores the
 * value before the callback runs, so the callback can read it from the slider.
 */
#include "framework/widgets/ScrollDragV1.h"

#include "framework/views/Children.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"

namespace framework {

ScrollDragV1::ScrollDragV1(runtime::Clip& clip, std::function<void()> callback)
    : knob_(share(clipOf(clip, "sliderBar"))),
      track_(share(clipOf(clip, "line"))),
      lineMax(runtime::toInt(track_->width())),
      callback_(std::move(callback)),
      presses_(knob_->pressed.connect([this](const runtime::PointerEvent&) { startDrag(); })),
      removal_(clip.removedFromStage.connect([this] { cleanup(); })) {
    knob_->setHandCursor(true);
    knob_->setMouseChildren(false);
    knob_->gotoAndStop(1);
}

// Sets the starting value without calling back. On a line of 200 pixels, 25 puts the knob at x =
// 50 and the track on frame 25.
std::unique_ptr<ScrollDragV1> ScrollDragV1::getV1(runtime::Clip& clip, std::function<void()> callback, double value) {
    auto slider = std::make_unique<ScrollDragV1>(clip, std::move(callback));
    slider->type = kFilledTrack;
    slider->value = runtime::toInt(value);
    slider->knob_->setX(slider->lineMax * value / 100);
    slider->track_->gotoAndStop(slider->value);
    return slider;
}

void ScrollDragV1::startDrag() {
    knob_->startDrag(runtime::Rect{0, 0, static_cast<double>(lineMax), 0});
    frames_ = runtime::Scheduler::instance().enterFrame.connect([this] { followKnob(); });
    // Listening on the stage ends the drag even when the pointer is let go away from the knob.
    release_ = runtime::Stage::instance().released.connect([this](const runtime::PointerEvent&) { endDrag(); });
}

void ScrollDragV1::endDrag() {
    stopFollowing();
    if (valueAtKnob() != value) followKnob();  // The knob may have moved since the last frame.
}

void ScrollDragV1::stopFollowing() {
    knob_->stopDrag();
    frames_.disconnect();
    release_.disconnect();
}

int ScrollDragV1::valueAtKnob() const {
    constexpr double kRoundingAllowance = 1e-9;  // A knob placed at a value must read as that value.
    // On a line of 300 pixels an x of 100 reads as 33; a line without width reads as 0 instead of
    // dividing by zero.
    return lineMax > 0 ? runtime::toInt(knob_->x() * 100 / lineMax + kRoundingAllowance) : 0;
}

void ScrollDragV1::followKnob() {
    value = valueAtKnob();
    if (type == kFilledTrack) track_->gotoAndStop(value);
    // Calling a copy lets the slider be destroyed from inside its own callback.
    if (const auto callback = callback_) callback();
}

void ScrollDragV1::cleanup() {
    stopFollowing();
    presses_.disconnect();
    removal_.disconnect();
}

}  // namespace framework
