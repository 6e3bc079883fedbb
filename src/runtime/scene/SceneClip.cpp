/*
 * Steps through a list of textures by elapsed time, carrying the unused part of a frame over to
 * the next step.
 */
#include "runtime/scene/SceneClip.h"

#include <algorithm>

#include "runtime/core/Numbers.h"

namespace runtime {

SceneClip::SceneClip(std::vector<PictureRef> textures) : frames(std::move(textures)) { setCurrentFrame(0); }

void SceneClip::setCurrentFrame(int frame) {
    if (frames.empty()) return;
    currentFrame_ = std::clamp(frame, 0, frameCount() - 1);
    shown_ = 0;
    setTexture(frames[currentFrame_]);
}

void SceneClip::play() {
    playing_ = true;
    followClock();
}

void SceneClip::stop() {
    playing_ = false;
    followClock();
}

void SceneClip::advanceTime(double seconds) {
    // Five sixtieths of a second must count as a twelfth, whatever the rounding.
    constexpr double kTolerance = 1e-6;
    const double reached = currentFrame_ + shown_ + seconds * kFramesPerSecond;
    const int frame = toInt(reached + kTolerance);
    // With three frames, 3.5 reached shows frame 0 when looping; otherwise the setter clamps it to
    // frame 2.
    setCurrentFrame(loop ? frame % frameCount() : frame);
    // Must follow setCurrentFrame, which sets shown_ to 0.
    shown_ = reached - frame;
    if (!loop && frame >= frameCount()) stop();
}

}  // namespace runtime
