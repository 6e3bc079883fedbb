#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime {

/// Frames `first` to `last`, both included.
struct FrameRange {
    int first = 1;
    int last = 1;
};

/// A sprite with frames, numbered from 1. It starts stopped on the first.
///
/// A child that belongs to some frames only is made when one of them first shows and then stays among the children,
/// with its state and its listeners. On other frames it is not drawn, hit, measured or found by name (see onFrame()).
class Clip : public Sprite {
public:
    using ChildMaker = std::function<std::shared_ptr<DisplayObject>()>;
    /// How fast a playing clip runs through its frames.
    static constexpr double kFramesPerSecond = 30;

    explicit Clip(int totalFrames = 1);

    int totalFrames() const { return totalFrames_; }
    void setTotalFrames(int count);
    int currentFrame() const { return currentFrame_; }
    /// A number outside the frames shows the nearest one.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    /// Runs through the frames, round and round. The game does not idle while a clip of several frames plays.
    void play();
    void stop();
    bool playing() const { return playing_; }

    /// Adds a child of the given frames (none: of every frame) above those that were added this way before.
    void addFrameChild(ChildMaker make, std::vector<FrameRange> frames = {});
    /// Emitted with the new number whenever another frame shows; a gauge crops its bar here.
    Signal<int> frameChanged;

    double tweenValue(TweenProperty property) const override;
    void setTweenValue(TweenProperty property, double value) override;

private:
    struct FrameChild {
        ChildMaker make;
        std::vector<FrameRange> frames;
        std::weak_ptr<DisplayObject> object;
    };

    void showFrame(int frame);
    void updateFrameChild(std::size_t slot);
    int depthForFrameChild(std::size_t slot) const;
    void advance();

    int totalFrames_;
    int currentFrame_ = 1;
    bool playing_ = false;
    double frameShownAt_ = 0;
    std::vector<FrameChild> frameChildren_;
    Connection ticks_;
};

}  // namespace runtime
