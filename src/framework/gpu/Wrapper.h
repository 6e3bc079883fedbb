#pragma once

#include "framework/gpu/DisplayObjectUtils.h"
#include "framework/gpu/ObjectPoolingManage.h"

namespace framework {

/// Gives a class of the GPU scene the habits that the framework's wrappers share.
template <class Node>
class Wrapper : public Node {
public:
    using Node::Node;

    /// The shared utility, bound to this node.
    DisplayObjectUtils& displayObjectUtils() { return DisplayObjectUtils::instance().init(*this); }
    /// Degrees.
    void setAngle(double degrees) { displayObjectUtils().setAngle(degrees); }
    double getAngle() { return displayObjectUtils().getAngle(); }
    bool hitTestObject(const runtime::SceneNode& other) { return displayObjectUtils().hitTestObject(other); }
};

/// A wrapper that goes into the pool when it is removed without being disposed.
template <class Node>
class PooledWrapper : public Wrapper<Node> {
public:
    using Wrapper<Node>::Wrapper;

    void removeEnterFrame() { this->setFrameHandler(nullptr); }

    void removeFromParent(bool dispose = false) override {
        if (!this->parent()) return;
        removeEnterFrame();
        Node::removeFromParent(dispose);
        if (!dispose) gpuSurface::ObjectPoolingManage::addObj(*this);
    }
};

}  // namespace framework
