/*
 * Keeps the list of children in step with each child's `parent_` and stage mark, and joins the
 * children to the sprite's own graphics for bounds, drawing and pointer hits. Adding links the
 * child first and then announces its arrival; removing announces first and then unlinks. Listeners
 * run in the midst of both and may change the tree, so the walks that call them go over copies,
 * and marks and parents are checked again.
 */
#include "runtime/display/Sprite.h"

#include <algorithm>
#include <limits>

#include "runtime/core/Console.h"
#include "runtime/input/Input.h"

namespace runtime {

Sprite::~Sprite() {
    // Children may outlive the sprite through other owners and must not keep a pointer to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), std::numeric_limits<int>::max());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) return;
    if (const auto* container = dynamic_cast<const Sprite*>(child.get()); container && container->contains(*this)) {
        Console::error("display object \"" + child->name() + "\" cannot be put inside itself");
        return;
    }
    if (child->parent_ != this) child->removeFromParent();
    // A listener may have given it a parent again.
    if (child->parent_) std::erase(child->parent_->children_, child);
    // A child of this sprite was taken out above, so the index counts the others: in A, B, C,
    // putting A at 1 gives B, A, C. Its stage mark is still set, so no arrival is announced.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    announceArrival(child);
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    const auto keepSelf = weak_from_this().lock();
    const auto leaving = child.shared_from_this();
    announceLeaving(leaving);
    // A listener may have moved the child to another parent, which must then keep it.
    if (leaving->parent_ != this) return;
    std::erase(children_, leaving);
    leaving->parent_ = nullptr;
    leaving->onFrame_ = true;
}

void Sprite::removeChildren() {
    for (const auto& child : Children(children_)) removeChild(*child);
}

// Listeners may add and remove anything, so each object's mark, not the walk, decides whether it is told.
void Sprite::announceArrival(const std::shared_ptr<DisplayObject>& object) {
    if (object->onStage_ || !object->parent_ || !object->parent_->onStage_) return;
    // Marked before the signal, so a child that a listener adds to this object is announced at
    // once and skipped by the walk below.
    object->onStage_ = true;
    object->addedToStage.emit();
    if (const auto* sprite = dynamic_cast<const Sprite*>(object.get())) {
        for (const auto& child : Children(sprite->children_)) announceArrival(child);
    }
}

void Sprite::announceLeaving(const std::shared_ptr<DisplayObject>& object) {
    if (!object->onStage_) return;
    object->onStage_ = false;
    object->removedFromStage.emit();
    if (const auto* sprite = dynamic_cast<const Sprite*>(object.get())) {
        for (const auto& child : Children(sprite->children_)) {
            // Stops once a listener has put this sprite back on the stage, and passes over a child
            // that has moved elsewhere.
            if (!sprite->onStage_ && child->parent_ == sprite) announceLeaving(child);
        }
    }
}

std::shared_ptr<DisplayObject> Sprite::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& each) { return each.get() == &child; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

std::shared_ptr<DisplayObject> Sprite::childByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->onFrame_ && child->name_ == name) return child;
    }
    return nullptr;
}

bool Sprite::contains(const DisplayObject& object) const {
    for (const DisplayObject* each = &object; each; each = each->parent_) {
        if (each == this) return true;
    }
    return false;
}

void Sprite::startDrag(std::optional<Rect> limits) { Input::instance().startDrag(*this, limits); }

void Sprite::stopDrag() {
    if (auto* input = runLongIfAlive<Input>()) input->stopDrag(*this);
}

Rect Sprite::contentBounds() const {
    Rect all = graphics_.bounds();
    for (const auto& child : children_) {
        if (child->onFrame_) all = all.united(child->boundsInParent());
    }
    return all;
}

void Sprite::drawContent(Canvas& canvas, const Paint& paint) const {
    graphics_.draw(canvas, paint);
    for (const auto& child : children_) child->draw(canvas, paint);
}

DisplayObject::Hit Sprite::hitContent(Point point) {
    bool content = false;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        const Hit hit = (*child)->hitTest(point);
        if (hit.target && mouseChildren_) return hit;
        // Content without a target is only remembered: a lower child that gives a target still
        // wins.
        content = content || hit.content;
    }
    return {.content = content || graphics_.contains(point)};
}

}  // namespace runtime
