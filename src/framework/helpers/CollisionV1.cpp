/*
 * Offers pairwise overlap and distance tests, plus a grid that narrows a search to nearby objects.
 * setHitList() files a container's children by position in a grid shared through runLong(), and
 * the lookups read that grid. Cells are not updated when objects move, so it must be rebuilt
 * before lookups that need current positions.
 */
#include "framework/helpers/CollisionV1.h"

#include <cmath>

#include "runtime/core/Numbers.h"

namespace framework {
namespace {

using runtime::Point;
using runtime::Rect;

Rect boxOf(const runtime::DisplayObject& object) { return {object.x(), object.y(), object.width(), object.height()}; }

bool overlap(const Rect& a, const Rect& b) {
    // Strict comparisons make touching edges miss, but a box without area still hits when it lies
    // strictly inside the other.
    return a.right() > b.x && a.x < b.right() && a.bottom() > b.y && a.y < b.bottom();
}

}  // namespace

CollisionV1::Cell CollisionV1::cellOf(Point place) {
    // Cells are square, so xMax divides both axes: (50, 30) falls in cell (2, 1).
    return {runtime::toInt(place.x / xMax), runtime::toInt(place.y / xMax)};
}

void CollisionV1::setHitList(const runtime::Sprite& container) {
    auto& grid = runtime::runLong<CollisionV1>().mcArray;
    grid.clear();
    for (const auto& child : container.children()) grid[cellOf(child->position())].push_back(child);
}

CollisionV1::Objects CollisionV1::testHitArray(Point place) {
    const auto& grid = runtime::runLong<CollisionV1>().mcArray;
    Objects objects;
    if (const auto cell = grid.find(cellOf(place)); cell != grid.end()) {
        for (const auto& held : cell->second) {
            // The grid holds weak references, so it keeps no object alive; those destroyed since
            // the rebuild are skipped.
            if (auto object = held.lock()) objects.push_back(std::move(object));
        }
    }
    return objects;
}

CollisionV1::Objects CollisionV1::ownOrNeighbours(Point place, Point step) {
    // An object that is itself filed in this cell makes it non-empty, and the neighbours are then
    // not searched.
    if (Objects own = testHitArray(place); !own.empty()) return own;
    Objects neighbours = testHitArray(place - step);
    const Objects after = testHitArray(place + step);
    neighbours.insert(neighbours.end(), after.begin(), after.end());
    return neighbours;
}

bool CollisionV1::getDistance(const Object& a, const Object& b, double limit) {
    // Both origins are converted to stage coordinates, so the objects may have different parents.
    return (a.localToGlobal({}) - b.localToGlobal({})).length() < limit;
}

bool CollisionV1::isToDistance(const Object& a, const Object& b, double limit) {
    return (a.position() - b.position()).length() < limit;
}

bool CollisionV1::hitTest(const Object& a, const Object& b) { return overlap(boxOf(a), boxOf(b)); }

bool CollisionV1::hitIntersects(const Object& a, const Object& b) { return boxOf(a).intersects(boxOf(b)); }

bool CollisionV1::hitTestObject(const Object& a, const Object& b) { return a.boundsIn(b).intersects(b.localBounds()); }

bool CollisionV1::hitTestAmong(const Object& a, const Object& b) {
    // The edges are cut to whole pixels before the size is taken from them: a width of 5 centred
    // on x = 10 runs from 7 to 12.
    const double left = std::trunc(b.x() - b.width() / 2);
    const double top = std::trunc(b.y() - b.height() / 2);
    const double right = std::trunc(b.x() + b.width() / 2);
    const double bottom = std::trunc(b.y() + b.height() / 2);
    return overlap(boxOf(a), {left, top, right - left, bottom - top});
}

}  // namespace framework
