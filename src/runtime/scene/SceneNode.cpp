/*
 * Gives sprites the ways of a GPU scene: angles in radians, touches, disposal and frames from the
 * scene's clock. The stage signals record whether a node is on a scene, and followClock then
 * connects it to the clock or disconnects it. It is called again after changes to the handler or
 * the clock setting and after each tick, so idle nodes don't keep the clock going.
 */
#include "runtime/scene/SceneNode.h"

#include <numbers>

#include "runtime/core/Scheduler.h"
#include "runtime/scene/GpuScene.h"

namespace runtime {
namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
}

SceneNode::SceneNode() {
    addedToStage.connect([this] { setOnScene(true); }).detach();
    removedFromStage.connect([this] { setOnScene(false); }).detach();
}

GpuScene* SceneNode::scene() const {
    // The search starts at the parent, so a scene that is itself the root gets null.
    Sprite* root = parent();
    while (root && root->parent()) root = root->parent();
    return dynamic_cast<GpuScene*>(root);
}

double SceneNode::rotation() const { return Sprite::rotation() * kRadiansPerDegree; }

void SceneNode::setRotation(double radians) { Sprite::setRotation(radians / kRadiansPerDegree); }

void SceneNode::setFrameHandler(std::function<void()> handler) {
    frameHandler_ = std::move(handler);
    followClock();
}

void SceneNode::removeFromParent(bool dispose) {
    if (!parent()) return;
    // Must come before the removal, since the parent may hold the last reference.
    Scheduler::instance().releaseLater(shared_from_this());
    Sprite::removeFromParent();
    if (dispose) this->dispose();
}

void SceneNode::removeChildren(bool dispose) {
    // childNodes returns a list of its own, so removing children doesn't disturb the loop.
    // Children that are not scene nodes are left to the call below.
    for (const auto& child : childNodes()) child->SceneNode::removeFromParent(dispose);
    Sprite::removeChildren();
}

void SceneNode::dispose() {
    for (const auto& child : childNodes()) child->dispose();
    touched.clear();
    // Cleared first, so that followClock, called through setFrameHandler, finds no reason to stay
    // connected.
    onClock_ = false;
    setFrameHandler(nullptr);
}

void SceneNode::forEachNode(const std::function<void(SceneNode&)>& visit) {
    visit(*this);
    for (const auto& child : childNodes()) child->forEachNode(visit);
}

void SceneNode::setOnClock(bool onClock) {
    onClock_ = onClock;
    followClock();
}

void SceneNode::followClock() {
    const bool wantsFrames = frameHandler_ || (onClock_ && animating());
    GpuScene* const clock = onScene_ && wantsFrames ? scene() : nullptr;
    if (!clock) {
        ticks_.disconnect();
    } else if (!ticks_.connected()) {
        ticks_ = clock->onTick([this](double seconds) { tick(seconds); });
    }
}

DisplayObject::Hit SceneNode::hitContent(Point point) { return touchable_ ? Sprite::hitContent(point) : Hit{}; }

std::vector<std::shared_ptr<SceneNode>> SceneNode::childNodes() const {
    std::vector<std::shared_ptr<SceneNode>> nodes;
    for (const auto& child : children()) {
        if (auto node = std::dynamic_pointer_cast<SceneNode>(child)) nodes.push_back(std::move(node));
    }
    return nodes;
}

void SceneNode::setOnScene(bool onScene) {
    onScene_ = onScene;
    followClock();
}

void SceneNode::tick(double seconds) {
    const auto keepAlive = shared_from_this();
    if (onClock_ && animating()) advanceTime(seconds);
    // A copy is run, because the handler may replace or clear frameHandler_ while it is running.
    if (const auto handler = frameHandler_) handler();
    followClock();
}

}  // namespace runtime
