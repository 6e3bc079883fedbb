#pragma once

#include "runtime/core/RunScope.h"
#include "runtime/scene/SceneNode.h"

namespace framework {

/// Small operations on the one GPU node that it is bound to. Bind it through a wrapper and use it at once.
class DisplayObjectUtils {
public:
    static DisplayObjectUtils& instance() { return runtime::runLong<DisplayObjectUtils>(); }

    DisplayObjectUtils& init(runtime::SceneNode& object);

    /// Degrees.
    void setAngle(double degrees) const { myObj->DisplayObject::setRotation(degrees); }
    double getAngle() const { return myObj->DisplayObject::rotation(); }
    bool hitTestObject(const runtime::SceneNode& other) const;
    /// Whether the origins of the two are nearer than `distance` on the scene.
    static bool isDisplayObjectDistance(const runtime::SceneNode& a, const runtime::SceneNode& b, double distance = 10);
    /// When false, neither the node nor its children take touches.
    void setMouseChildren(bool touchable) const { myObj->setTouchable(touchable); }
    /// Moves the pivot to the middle of the node's content, plus an offset.
    void setAmong(double dx = 0, double dy = 0) const;

    /// Owns nothing: good only while the node that was bound lives.
    runtime::SceneNode* myObj = nullptr;
};

}  // namespace framework
