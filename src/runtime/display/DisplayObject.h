#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Signal.h"
#include "runtime/display/Canvas.h"
#include "runtime/display/Filter.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/tween/Tweenable.h"

namespace runtime {

class LayerCache;
class Sprite;
class Stage;

/// Anything on the display list. Always held by a std::shared_ptr; a parent owns its children.
///
/// The pointer goes to the topmost visible object under it that takes it (mouseEnabled). What does not take it
/// (shapes, bitmaps, disabled objects) lets it through to its siblings and, failing those, counts as a part of its
/// parent. So a container that must never catch a tap by way of such a child needs setMouseEnabled(false) itself.
class DisplayObject : public Tweenable, public std::enable_shared_from_this<DisplayObject> {
public:
    ~DisplayObject() override;

    /// The instance name.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Sprite* parent() const { return parent_; }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    /// Does nothing without a parent. The object is destroyed if its parent was its last owner.
    void removeFromParent();

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { position_.x = x; }
    void setY(double y) { position_.y = y; }
    void setPosition(Point position) { position_ = position; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { scaleX_ = scale; }
    void setScaleY(double scale) { scaleY_ = scale; }
    void setScale(double scale) { scaleX_ = scaleY_ = scale; }
    /// Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    /// Degrees about the horizontal and the vertical axis through the origin, seen from far away.
    double rotationX() const { return rotationX_; }
    double rotationY() const { return rotationY_; }
    void setRotationX(double degrees) { rotationX_ = degrees; }
    void setRotationY(double degrees) { rotationY_ = degrees; }
    /// The point of its own coordinates that stands at its position, and that it scales and turns about.
    Point pivot() const { return pivot_; }
    void setPivot(Point pivot) { pivot_ = pivot; }

    /// The size of the bounds in the parent. Setting it scales the object, except a text field, whose box it resizes.
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Kept as given, also below 0.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// False while the parent is a clip on a frame that does not have this child.
    bool onFrame() const { return onFrame_; }
    /// Whether its parent draws it: it is visible, on the frame and no mask.
    bool shows() const { return visible_ && onFrame_ && maskUses_ == 0; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    const Filters& filters() const { return filters_; }
    void setFilters(Filters filters) { filters_ = std::move(filters); }
    /// Only this part of the content shows and takes the pointer, moved to the object's origin.
    const std::optional<Rect>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rect> area) { scrollRect_ = area; }
    /// The object shows and takes the pointer only where the mask has content; the mask itself no longer shows. A mask
    /// without a parent is placed like a sibling. It must not be an ancestor.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);

    /// From the object's own coordinates to its parent's.
    Matrix matrix() const;
    /// From the object's own coordinates to the stage's (or those that its topmost ancestor is placed in).
    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const { return globalMatrix().apply(point); }
    Point globalToLocal(Point point) const;
    /// In its own coordinates. Hidden children count; filters and masks do not.
    Rect localBounds() const;
    Rect boundsInParent() const { return matrix().apply(localBounds()); }
    Rect globalBounds() const { return globalMatrix().apply(localBounds()); }
    Rect boundsIn(const DisplayObject& space) const;
    /// Whether the global bounds of the two overlap.
    bool hitTestObject(const DisplayObject& other) const { return globalBounds().intersects(other.globalBounds()); }

    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// Whether the mouse shows a hand over this object and its descendants.
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool shown) { handCursor_ = shown; }

    /// The pointer's events, on this object or a descendant. A tap is a press and a release on the same target.
    Signal<const PointerEvent&> pressed, released, tapped, pointerMoved, pointerOver, pointerOut, wheeled;
    /// Emitted also when it is an ancestor that comes or goes, parents first; stage() is set during both.
    Signal<> addedToStage, removedFromStage;

    /// Draws the object as its parent would, `paint` being the parent's.
    void draw(Canvas& canvas, const Paint& paint) const;
    /// Draws the object in its own coordinates: its place, alpha, visibility and mask are left out.
    void drawUnplaced(Canvas& canvas, const Paint& paint) const;

    /// What lies under a point.
    struct Hit {
        /// Whether there is any content there.
        bool content = false;
        /// The object that takes the pointer there, if any does.
        DisplayObject* target = nullptr;
    };
    /// The point is in the parent's coordinates.
    Hit hitTest(Point point);

    double tweenValue(TweenProperty property) const override;
    void setTweenValue(TweenProperty property, double value) override;

protected:
    DisplayObject();

    virtual Rect contentBounds() const = 0;
    virtual void drawContent(Canvas& canvas, const Paint& paint) const = 0;
    /// The point is in the object's own coordinates. By default everything inside the bounds is content.
    virtual Hit hitContent(Point point);

private:
    friend class Clip;
    friend class Sprite;

    Matrix maskToLocal() const;
    void drawMasked(Canvas& canvas, const Paint& paint) const;
    LayerCache& layerCache() const;

    std::string name_;
    Sprite* parent_ = nullptr;
    Point position_;
    Point pivot_;
    double scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0, rotationX_ = 0, rotationY_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool onFrame_ = true;
    bool onStage_ = false;
    bool mouseEnabled_ = true;
    bool handCursor_ = false;
    int maskUses_ = 0;
    BlendMode blendMode_ = BlendMode::Normal;
    Filters filters_;
    std::optional<Rect> scrollRect_;
    std::shared_ptr<DisplayObject> mask_;
    mutable std::unique_ptr<LayerCache> layerCache_;
};

}  // namespace runtime
