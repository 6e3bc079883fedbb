#pragma once

#include <vector>

#include "runtime/scene/SceneImage.h"

namespace runtime {

/// Shows textures one after another while it is on the clock. It starts playing and looping; frames count from 0.
class SceneClip : public SceneImage {
public:
    static constexpr double kFramesPerSecond = 12;

    explicit SceneClip(std::vector<PictureRef> textures);

    int currentFrame() const { return currentFrame_; }
    /// A number outside the frames shows the nearest one.
    void setCurrentFrame(int frame);
    bool playing() const { return playing_; }
    void play();
    /// Holds the current frame.
    void stop();

    const std::vector<PictureRef> frames;
    /// Without it the clip stops on its last frame.
    bool loop = true;

private:
    bool animating() const override { return playing_ && frames.size() > 1; }
    void advanceTime(double seconds) override;
    int frameCount() const { return static_cast<int>(frames.size()); }

    int currentFrame_ = 0;
    /// How much of the current frame's time has passed, from 0 to 1.
    double shown_ = 0;
    bool playing_ = true;
};

}  // namespace runtime
