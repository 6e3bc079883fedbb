#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Underlay.h"
#include "runtime/scene/SceneNode.h"

namespace runtime {

class Stage;

/// The GPU display engine: a second tree, drawn beneath the whole display list, with a clock of its own. It gets the
/// pointer wherever no display object takes it. Hold it by std::shared_ptr.
///
/// Its textures are the renderer's, which makes them again when the device has lost them.
class GpuScene : public SceneNode, private Underlay {
public:
    /// It starts stopped, with the stage's size as its own and as its viewport.
    explicit GpuScene(Stage& stage);

    /// Emitted once, on the frame after the scene was made: from then on textures may be registered.
    Signal<> contextCreated;

    /// Its own coordinates, which are stretched onto the viewport.
    const Rect& area() const { return area_; }
    /// The part of the stage in which it shows.
    Rect viewport;

    /// A stopped scene stands still: it takes no touches, and its clock and its nodes' tweens are held.
    void start() { setRunning(true); }
    void stop() { setRunning(false); }
    bool running() const { return running_; }

    /// The listener gets the seconds of each frame while the scene runs. With no listener the game may sleep.
    Connection onTick(std::function<void(double)> listener);

    /// Also takes the scene off the stage for good.
    void dispose() override;

private:
    void draw(Canvas& canvas, const Paint& paint) const override;
    void onPointer(const PointerEvent& event) override;

    void setRunning(bool running);
    void followFrames();
    std::shared_ptr<SceneNode> nodeAt(Point point);

    Rect area_;
    bool running_ = false;
    Signal<double> clock_;
    std::weak_ptr<SceneNode> pressed_;
    Connection shown_;
    Connection frames_;
};

}  // namespace runtime
