#pragma once

#include "framework/gpu/Wrapper.h"
#include "framework/tween/TweenManage.h"

namespace framework {

/// A container of the GPU scene.
class SSprite : public PooledWrapper<runtime::SceneNode> {
public:
    /// With `autoInit`, init() runs when the sprite first comes onto the scene.
    explicit SSprite(bool autoInit = true);

    /// Turns the per-frame hook on. The game does not sleep while one is on.
    virtual void init();
    /// Runs each frame while the hook is on and the GPU run flag is set.
    virtual void onEnter() {}

    /// Takes DEGREES, although rotation() gives radians.
    void setRotation(double degrees) { setAngle(degrees); }
    /// Centres a child on the sprite's origin.
    static void setAmong(runtime::DisplayObject& child) {
        child.setPosition({-child.width() / 2, -child.height() / 2});
    }

    /// Disposes the children, and leaves the parent disposed.
    void removeAllChild();

    /// Tweens the sprite, stopping its other tweens first.
    void addTweenTo(double seconds, runtime::TweenOptions options, Callback onComplete = {});
    /// Stops the sprite's tweens, but only if addTweenTo() has ever been used.
    void killTweensOf();

    void dispose() override;

private:
    bool isAddTweenTo = false;
    runtime::Connection arrival_;
};

}  // namespace framework
