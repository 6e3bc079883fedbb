#pragma once

#include <functional>

#include "runtime/display/Sprite.h"

namespace runtime {

class GpuScene;
class SceneNode;

/// One step of the pointer on the GPU scene. It goes to its target and then to each ancestor.
struct Touch {
    enum class Phase { Hover, Began, Moved, Ended };

    Phase phase = Phase::Hover;
    /// The node under the pointer; from Began to Ended, the one that was under it at Began.
    SceneNode* target = nullptr;
    /// In the scene's coordinates.
    Point position;
};

/// A container of the GPU scene, and the base of all that the scene shows.
///
/// Its place, tree, filters and tweens are those of a sprite, and addedToStage and removedFromStage tell of its coming
/// to a scene and leaving it. It hears the pointer through `touched` alone, and its frames come from its scene's clock.
class SceneNode : public Sprite {
public:
    SceneNode();

    /// Null while it is on none.
    GpuScene* scene() const;

    /// Radians, clockwise.
    double rotation() const;
    void setRotation(double radians);

    /// When false, neither the node nor its descendants take touches: they pass to what lies beneath.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    Signal<const Touch&> touched;

    /// The handler runs once a frame while the node is on a running scene, which keeps the game awake; none stops it.
    void setFrameHandler(std::function<void()> handler);

    /// Does nothing without a parent. The node lives until the end of the frame, so it may be the caller.
    virtual void removeFromParent(bool dispose = false);
    void removeChildren(bool dispose = false);
    /// Ends the touches and frames of the node and its descendants. Overrides release their own parts and call this.
    virtual void dispose();

    /// Visits the node and all nodes inside it, parents first.
    void forEachNode(const std::function<void(SceneNode&)>& visit);

    /// Whether the scene's clock drives its animation, if it has one. Off at first.
    void setOnClock(bool onClock);

protected:
    virtual bool animating() const { return false; }
    virtual void advanceTime(double /*seconds*/) {}
    /// To be called when animating() may have changed.
    void followClock();

    Hit hitContent(Point point) override;

private:
    std::vector<std::shared_ptr<SceneNode>> childNodes() const;
    void setOnScene(bool onScene);
    void tick(double seconds);

    bool touchable_ = true;
    bool onScene_ = false;
    bool onClock_ = false;
    std::function<void()> frameHandler_;
    Connection ticks_;
};

}  // namespace runtime
