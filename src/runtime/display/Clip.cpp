/*
 * Steps a sprite through numbered frames and keeps each frame child present only on its own
 * frames. Every change of frame goes through showFrame(), which updates the frame children before
 * it emits frameChanged. While the clip plays, enterFrame calls advance(), which goes by the time
 * that has passed and not by the number of ticks.
 */
#include "runtime/display/Clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/core/Numbers.h"
#include "runtime/core/Scheduler.h"

namespace runtime {

Clip::Clip(int totalFrames) : totalFrames_(std::max(1, totalFrames)) {}

void Clip::setTotalFrames(int count) {
    totalFrames_ = std::max(1, count);
    showFrame(currentFrame_);
    // A clip told to play while it had a single frame has no connection yet; this makes one.
    if (playing_) play();
}

void Clip::gotoAndStop(int frame) {
    stop();
    showFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
    // Playing starts first, so a frameChanged listener that calls stop() has the last word.
    play();
    showFrame(frame);
}

void Clip::play() {
    playing_ = true;
    if (totalFrames_ == 1 || ticks_.connected()) return;
    frameShownAt_ = Scheduler::instance().now();
    ticks_ = Scheduler::instance().enterFrame.connect([this] { advance(); });
}

void Clip::stop() {
    playing_ = false;
    ticks_.disconnect();
}

void Clip::advance() {
    constexpr double kTolerance = 1e-6;
    const double period = 1000 / kFramesPerSecond;
    // At a period of 33.3 ms, 70 ms make 2.1, so two frames are due. The tolerance saves a frame
    // that rounding leaves just short of a whole period.
    const int due = toInt((Scheduler::instance().now() - frameShownAt_) / period + kTolerance);
    if (due <= 0) return;
    // Moves on by whole periods only, so the 3.3 ms left over count towards the next frame.
    frameShownAt_ += due * period;
    // Counts from 0 for the wrap: frame 9 of 10 with 3 due gives (8 + 3) % 10 + 1 = 2.
    showFrame((currentFrame_ - 1 + due % totalFrames_) % totalFrames_ + 1);
}

void Clip::showFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames_);
    if (frame == currentFrame_) return;
    currentFrame_ = frame;
    for (std::size_t slot = 0; slot < frameChildren_.size(); ++slot) updateFrameChild(slot);
    frameChanged.emit(frame);
}

void Clip::addFrameChild(ChildMaker make, std::vector<FrameRange> frames) {
    frameChildren_.push_back({std::move(make), std::move(frames)});
    updateFrameChild(frameChildren_.size() - 1);
}

void Clip::updateFrameChild(std::size_t slot) {
    FrameChild& child = frameChildren_[slot];
    const bool present = child.frames.empty() || std::ranges::any_of(child.frames, [this](const FrameRange& range) {
                             return range.first <= currentFrame_ && currentFrame_ <= range.last;
                         });
    if (present && child.make) {
        // Taking the maker out marks the child as made, so later frames only switch it on and off.
        const auto made = std::exchange(child.make, nullptr)();
        child.object = made;
        addChildAt(made, depthForFrameChild(slot));
    } else if (const auto object = child.object.lock(); object && object->parent_ == this) {
        object->onFrame_ = present;
    }
}

// Beside its nearest neighbour of the clip's own, so that what a view has put beneath or above them all stays there.
int Clip::depthForFrameChild(std::size_t slot) const {
    const auto depthOf = [this](std::size_t other) {
        const auto object = frameChildren_[other].object.lock();
        return object ? childIndex(*object) : -1;
    };
    // With slots 0 and 3 at depths 2 and 5, a new slot 2 skips the unmade slot 1 and goes in at 3.
    for (std::size_t below = slot; below-- > 0;) {
        if (const int depth = depthOf(below); depth >= 0) return depth + 1;
    }
    for (std::size_t above = slot + 1; above < frameChildren_.size(); ++above) {
        if (const int depth = depthOf(above); depth >= 0) return depth;
    }
    return numChildren();
}

double Clip::tweenValue(TweenProperty property) const {
    return property == TweenProperty::Frame ? currentFrame_ : Sprite::tweenValue(property);
}

void Clip::setTweenValue(TweenProperty property, double value) {
    if (property == TweenProperty::Frame) {
        // Tweened values fall between frames, so 4.6 shows frame 5. Setting one also stops a
        // playing clip.
        gotoAndStop(toInt(std::round(value)));
    } else {
        Sprite::setTweenValue(property, value);
    }
}

}  // namespace runtime
