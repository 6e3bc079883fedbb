/*
 * Runs init() on the first arrival only; init() installs a frame handler that calls onEnter()
 * while `pause` is true.
 */
#include "framework/gpu/SSprite.h"

#include "framework/gpu/GpuSystemManage.h"

namespace framework {

SSprite::SSprite(bool autoInit) {
    if (!autoInit) return;
    arrival_ = addedToStage.connect([this] {
        // Disconnected before init() so that later arrivals don't run it again.
        arrival_.disconnect();
        init();
    });
}

void SSprite::init() {
    setFrameHandler([this] {
        if (GpuSystemManage::instance().pause) onEnter();
    });
}

void SSprite::removeAllChild() {
    removeChildren(true);
    // Passing true keeps the sprite out of the pool; without a parent this call does nothing.
    removeFromParent(true);
}

void SSprite::addTweenTo(double seconds, runtime::TweenOptions options, Callback onComplete) {
    isAddTweenTo = true;
    TweenManage::to(*this, seconds, std::move(options), std::move(onComplete));
}

void SSprite::killTweensOf() {
    if (isAddTweenTo) TweenManage::killTweensOf(*this);
}

void SSprite::dispose() {
    killTweensOf();
    SceneNode::dispose();
}

}  // namespace framework
