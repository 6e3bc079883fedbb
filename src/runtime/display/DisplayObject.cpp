/*
 * Places, measures, draws and hit-tests an object, leaving the content itself to the virtual
 * methods of the derived class. The matrix is worked out from the fields on each call, so no
 * setter has to refresh it. Drawing adds place, alpha and blend mode, then the mask, then filters
 * and scroll rectangle; hit-testing takes the point inwards through the inverse matrices. Masks
 * count their users, and an object with users does not show by itself.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/LayerCache.h"
#include "runtime/display/Stage.h"

namespace runtime {
namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// The scale, of the same sign, that gives a side the wanted length; `natural` is its length unscaled.
double rescaled(double scale, double natural, double present, double wanted, bool turned) {
    // A turned object's size mixes both scales, so the scale grows by the ratio: scale 2 at width
    // 50 becomes 4 for a wanted 100.
    if (turned && present > 0) return scale * wanted / present;
    // Working from the natural size also gets an object away from scale 0, where a ratio would
    // stay stuck.
    return natural > 0 ? std::copysign(1.0, scale) * wanted / natural : scale;
}

}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // Without this the mask would stay hidden after its last user is gone.
    if (mask_) --mask_->maskUses_;
}

Stage* DisplayObject::stage() const {
    Sprite* root = parent_;
    if (!root) return dynamic_cast<const Stage*>(this) ? runLongIfAlive<Stage>() : nullptr;
    while (root->parent_) root = root->parent_;
    // Null when the topmost ancestor is no Stage, as in a tree that has not been added yet.
    return dynamic_cast<Stage*>(root);
}

void DisplayObject::removeFromParent() {
    // This may destroy the object, so nothing may touch its members afterwards.
    if (parent_) parent_->removeChild(*this);
}

void DisplayObject::setWidth(double wanted) {
    scaleX_ = rescaled(scaleX_, localBounds().width, width(), wanted, rotation_ != 0);
}

void DisplayObject::setHeight(double wanted) {
    scaleY_ = rescaled(scaleY_, localBounds().height, height(), wanted, rotation_ != 0);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // Released before the new one is counted, so setting the same mask again leaves its count as
    // it was.
    if (mask_) --mask_->maskUses_;
    mask_ = std::move(mask);
    if (mask_) ++mask_->maskUses_;
}

Matrix DisplayObject::matrix() const {
    Matrix placed = Matrix::scaling(scaleX_, scaleY_);
    // Seen from afar, a turn about an axis only narrows the object: 60 degrees halves it, and past
    // 90 it is mirrored. This has to precede the flat rotation, while a and d are still the plain
    // scales.
    if (rotationY_ != 0) placed.a *= std::cos(radians(rotationY_));
    if (rotationX_ != 0) placed.d *= std::cos(radians(rotationX_));
    if (rotation_ != 0) placed = placed.then(Matrix::rotation(radians(rotation_)));
    // Puts the pivot on position_: position (100, 50), pivot (10, 10) and scale 2 give an origin
    // of (80, 30).
    const Point origin = position_ - placed.apply(pivot_);
    placed.tx = origin.x;
    placed.ty = origin.y;
    return scrollRect_ ? Matrix::translation(-scrollRect_->x, -scrollRect_->y).then(placed) : placed;
}

Matrix DisplayObject::globalMatrix() const { return parent_ ? matrix().then(parent_->globalMatrix()) : matrix(); }

Point DisplayObject::globalToLocal(Point point) const {
    // A matrix without an inverse, as at scale 0, sends every point to (0, 0).
    return globalMatrix().inverse().value_or(Matrix::scaling(0, 0)).apply(point);
}

Rect DisplayObject::localBounds() const { return scrollRect_ ? *scrollRect_ : contentBounds(); }

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    // The way leads through the topmost coordinates, so the result has meaning only for objects
    // under the same root.
    const auto fromGlobal = space.globalMatrix().inverse();
    return fromGlobal ? globalMatrix().then(*fromGlobal).apply(localBounds()) : Rect{};
}

Matrix DisplayObject::maskToLocal() const {
    // Siblings share all that lies above them, so their own matrices are enough.
    const bool sibling = !mask_->parent_ || mask_->parent_ == parent_;
    const Matrix fromMask = sibling ? mask_->matrix() : mask_->globalMatrix();
    const Matrix fromLocal = sibling ? matrix() : globalMatrix();
    return fromMask.then(fromLocal.inverse().value_or(Matrix::scaling(0, 0)));
}

LayerCache& DisplayObject::layerCache() const {
    if (!layerCache_) layerCache_ = std::make_unique<LayerCache>();
    return *layerCache_;
}

void DisplayObject::draw(Canvas& canvas, const Paint& paint) const {
    if (!shows() || !(alpha_ > 0)) return;
    Paint own = paint.nested(matrix(), alpha_);
    // Normal keeps the parent's mode, so a Normal child of an Add container is added too.
    if (blendMode_ != BlendMode::Normal) own.blend = blendMode_;
    if (mask_) {
        drawMasked(canvas, own);
    } else {
        drawUnplaced(canvas, own);
    }
}

void DisplayObject::drawMasked(Canvas& canvas, const Paint& paint) const {
    Canvas shape;
    // draw() would yield nothing here, since an object in use as a mask does not show. The mask's
    // own alpha and mask therefore do not count.
    mask_->drawUnplaced(shape, {.matrix = maskToLocal()});
    const auto& strokes = shape.strokes();
    if (strokes.empty()) return;

    // A single filled rectangle that stays upright on the canvas can serve as a clip, which spares
    // the layer. A tilted one cannot, as a clip is a Rect.
    const bool plainRectangle =
        strokes.size() == 1 && !strokes[0].picture && strokes[0].paint.matrix.then(paint.matrix).isUpright();
    if (plainRectangle) {
        drawUnplaced(canvas, paint.clipped(shape.extent()));
        return;
    }
    Canvas content;
    // Recorded in local coordinates; `paint` then places the finished picture, so alpha applies
    // once to the whole and not to each overlapping part.
    drawUnplaced(content, {.clip = shape.extent()});
    canvas.draw(layerCache().maskedPicture(std::move(content), std::move(shape)), paint);
}

void DisplayObject::drawUnplaced(Canvas& canvas, const Paint& paint) const {
    if (std::ranges::none_of(filters_, hasEffect)) {
        drawContent(canvas, scrollRect_ ? paint.clipped(*scrollRect_) : paint);
        return;
    }
    Canvas content;
    // The scroll rectangle cuts the content before the filters run, and their result is not cut by
    // it again.
    drawContent(content, {.clip = scrollRect_});
    if (!content.strokes().empty()) canvas.draw(layerCache().filteredPicture(std::move(content), filters_), paint);
}

DisplayObject::Hit DisplayObject::hitTest(Point point) {
    if (!shows()) return {};
    const auto toLocal = matrix().inverse();
    if (!toLocal) return {};
    const Point local = toLocal->apply(point);
    if (scrollRect_ && !scrollRect_->contains(local)) return {};
    if (mask_) {
        const auto toMask = maskToLocal().inverse();
        // Asks hitContent() because hitTest() would refuse an object that does not show. Only the
        // mask's content matters, not its target.
        if (!toMask || !mask_->hitContent(toMask->apply(local)).content) return {};
    }
    Hit hit = hitContent(local);
    // A target found deeper down goes first. With the mouse disabled the content is still
    // reported, so that the parent can claim the hit.
    if (hit.content && !hit.target && mouseEnabled_) hit.target = this;
    return hit;
}

DisplayObject::Hit DisplayObject::hitContent(Point point) { return {.content = contentBounds().contains(point)}; }

double DisplayObject::tweenValue(TweenProperty property) const {
    switch (property) {
        case TweenProperty::X: return position_.x;
        case TweenProperty::Y: return position_.y;
        case TweenProperty::Alpha: return alpha_;
        case TweenProperty::ScaleX: return scaleX_;
        case TweenProperty::ScaleY: return scaleY_;
        case TweenProperty::Rotation: return rotation_;
        case TweenProperty::RotationY: return rotationY_;
        // Properties without a case read as 0 and are ignored when set; Clip handles Frame before
        // it gets here.
        default: return 0;
    }
}

void DisplayObject::setTweenValue(TweenProperty property, double value) {
    switch (property) {
        case TweenProperty::X: position_.x = value; break;
        case TweenProperty::Y: position_.y = value; break;
        case TweenProperty::Alpha: alpha_ = value; break;
        case TweenProperty::ScaleX: scaleX_ = value; break;
        case TweenProperty::ScaleY: scaleY_ = value; break;
        case TweenProperty::Rotation: rotation_ = value; break;
        case TweenProperty::RotationY: rotationY_ = value; break;
        default: break;
    }
}

}  // namespace runtime
