#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace runtime {

/// A container of display objects, bottom to top, over graphics of its own.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite() = default;
    ~Sprite() override;

    Graphics& graphics() { return graphics_; }

    /// Puts the child on top, taking it from its former parent. Restacking within one parent sends no stage notices.
    void addChild(std::shared_ptr<DisplayObject> child);
    /// An index past the end is the top.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Does nothing for an object that is no child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    /// Copy the list before walking it with anything that may change it.
    const Children& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Null when there is none.
    std::shared_ptr<DisplayObject> childAt(int index) const;
    /// -1 for an object that is no child.
    int childIndex(const DisplayObject& child) const;
    /// The lowest direct child of that name that is on the current frame; null when there is none.
    std::shared_ptr<DisplayObject> childByName(std::string_view name) const;
    /// The same, and null too when the child is of another kind: `clip.child<TextField>("txt")`.
    template <class Kind>
    std::shared_ptr<Kind> child(std::string_view name) const {
        return std::dynamic_pointer_cast<Kind>(childByName(name));
    }
    /// Whether the object is this sprite or a descendant.
    bool contains(const DisplayObject& object) const;

    /// When false, the pointer on any descendant counts as on the sprite itself.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

    /// The sprite follows the pointer at its present offset, its position held inside `limits` (edges included), until
    /// stopDrag(), until another sprite is dragged or until it leaves the stage.
    void startDrag(std::optional<Rect> limits = std::nullopt);
    void stopDrag();

protected:
    Rect contentBounds() const override;
    void drawContent(Canvas& canvas, const Paint& paint) const override;
    Hit hitContent(Point point) override;

    /// For the stage, the one object that is on the stage from the start.
    void markAsStage() { onStage_ = true; }

private:
    static void announceArrival(const std::shared_ptr<DisplayObject>& object);
    static void announceLeaving(const std::shared_ptr<DisplayObject>& object);

    Graphics graphics_;
    Children children_;
    bool mouseChildren_ = true;
};

}  // namespace runtime
