#pragma once

#include <string>

#include "framework/gpu/Wrapper.h"
#include "runtime/scene/SceneClip.h"

namespace framework {

/// A frame animation of the GPU scene: the regions of an atlas that share a prefix. It plays while it is on the scene.
class SClip : public PooledWrapper<runtime::SceneClip> {
public:
    SClip(const std::string& atlasName, const std::string& prefix);

    /// Runs each time the clip comes onto the scene, and turns the per-frame hook on.
    virtual void init();
    /// Runs each frame while the hook is on and the engine runs, whatever the GPU run flag says.
    virtual void onEnter() {}

    /// Switches smoothing OFF.
    void setSmoothing() { SceneImage::setSmoothing(false); }
    /// Centres the clip on its position.
    void setAmong() { displayObjectUtils().setAmong(); }

    /// These two count frames from 1.
    void gotoAndPlay(int frame, bool looping = false);
    void gotoAndStop(int frame);

    void dispose() override;

private:
    runtime::Connection arrivals_;
};

}  // namespace framework
