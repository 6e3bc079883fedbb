#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/core/RunScope.h"
#include "runtime/display/Sprite.h"

namespace framework {

/// Hit tests on display objects, and a grid of buckets for finding an object's neighbours.
class CollisionV1 {
public:
    using Object = runtime::DisplayObject;
    using Objects = std::vector<std::shared_ptr<Object>>;

    /// The side of a grid cell, in pixels.
    static constexpr int xMax = 24;

    /// Rebuilds the grid from the container's children, as they stand now.
    static void setHitList(const runtime::Sprite& container);
    /// What is in the cell of that place.
    static Objects testHitArray(runtime::Point place);
    static Objects testHitArray(const Object& object) { return testHitArray(object.position()); }
    /// The object's own cell or, when that is empty, the cells to its left and right.
    static Objects getHitArray(const Object& object) { return ownOrNeighbours(object.position(), {xMax, 0}); }
    /// The same with the cells above and below.
    static Objects getHitArrayY(const Object& object) { return ownOrNeighbours(object.position(), {0, xMax}); }
    static bool isHasObj(double x, double y) { return !testHitArray(runtime::Point{x, y}).empty(); }

    /// Whether the two origins are nearer than `limit` on the stage.
    static bool getDistance(const Object& a, const Object& b, double limit = 10);
    /// The same for their positions in their parents.
    static bool isToDistance(const Object& a, const Object& b, double limit = 10);
    /// Whether the boxes that start at the two positions overlap; touching is not enough.
    static bool hitTest(const Object& a, const Object& b);
    /// The same, except that a box without area hits nothing.
    static bool hitIntersects(const Object& a, const Object& b);
    /// Whether the bounds of the two intersect, in the coordinates of `b`.
    static bool hitTestObject(const Object& a, const Object& b);
    /// Like hitTest(), with the box of `b` centred on its position.
    static bool hitTestAmong(const Object& a, const Object& b);
    static bool isToY(const Object& a, const Object& b) { return b.y() < a.y() && a.y() < b.y() + b.height(); }

private:
    using Cell = std::pair<int, int>;

    static Cell cellOf(runtime::Point place);
    static Objects ownOrNeighbours(runtime::Point place, runtime::Point step);

    std::map<Cell, std::vector<std::weak_ptr<Object>>> mcArray;
};

}  // namespace framework
