/*
 * Binds a node and runs small operations on it, leaving hit and distance tests to CollisionV1.
 * Calls on an instance need init() first, because myObj starts null and is not checked.
 */
#include "framework/gpu/DisplayObjectUtils.h"

#include "framework/helpers/CollisionV1.h"

namespace framework {

DisplayObjectUtils& DisplayObjectUtils::init(runtime::SceneNode& object) {
    myObj = &object;
    return *this;
}

bool DisplayObjectUtils::hitTestObject(const runtime::SceneNode& other) const {
    return CollisionV1::hitTestObject(*myObj, other);
}

bool DisplayObjectUtils::isDisplayObjectDistance(const runtime::SceneNode& a, const runtime::SceneNode& b,
                                                 double distance) {
    return CollisionV1::getDistance(a, b, distance);
}

void DisplayObjectUtils::setAmong(double dx, double dy) const {
    const runtime::Rect content = myObj->localBounds();
    // An 80 by 40 node with dx 5 gets its pivot at (45, 20).
    myObj->setPivot({content.width / 2 + dx, content.height / 2 + dy});
}

}  // namespace framework
