/*
 * Layers the scene from background to display list, and finds the object that takes the pointer.
 * Underlays are held through links, and one whose link is disconnected is passed over from then
 * on.
 */
#include "runtime/display/Stage.h"

#include "runtime/input/Input.h"

namespace runtime {

// The empty deleter lets shared_from_this() work on the stage, which Input needs for each event's
// road, without the pointer ever deleting it.
Stage::Stage() : self_(this, [](const Stage*) {}) { markAsStage(); }

Point Stage::pointer() const { return Input::instance().position(); }

Connection Stage::addUnderlay(Underlay& underlay) {
    // Dead links are dropped only here; until then underlays() skips them.
    std::erase_if(underlays_, [](const auto& link) { return !link->connected; });
    underlays_.push_back(std::make_shared<UnderlayLink>());
    underlays_.back()->underlay = &underlay;
    return Connection(underlays_.back());
}

std::vector<Underlay*> Stage::underlays() const {
    std::vector<Underlay*> connected;
    for (const auto& link : underlays_) {
        if (link->connected) connected.push_back(link->underlay);
    }
    return connected;
}

Canvas Stage::drawAll() const {
    Canvas canvas;
    const Paint paint{.clip = shownArea()};
    canvas.fill(shownArea(), kBackground, paint);
    videoPlane_.draw(canvas, paint);
    for (const Underlay* underlay : underlays()) underlay->draw(canvas, paint);
    drawContent(canvas, paint);
    return canvas;
}

DisplayObject& Stage::targetAt(Point point) {
    DisplayObject* target = shownArea().contains(point) ? hitContent(point).target : nullptr;
    return target ? *target : *this;
}

}  // namespace runtime
