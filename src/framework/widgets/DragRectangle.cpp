/*
 * Turns presses, moves, releases and wheel notches into motion of the content. A press starts the
 * drag and two temporary connections, one that samples the speed and one that lets it decay; a
 * release drops both and glides the content to rest, first vertically and then, for a sideways
 * drag, to a page or limit. `rectMax` and `maskPoint` are read at each settle, so the owner must
 * keep them current.
 */
#include "framework/widgets/DragRectangle.h"

#include <algorithm>
#include <cmath>

#include "framework/widgets/PageNumList.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace framework {
namespace {

using runtime::PointerEvent;

constexpr double kGlideSeconds = 0.5;
constexpr double kDragSheetWidth = 480;
constexpr int kMovesPerSample = 4;
/// A flick carries the content this many times its speed, less one for each move since the last sample.
constexpr int kFlickFactor = 10;
constexpr double kPixelsPerNotch = 90;
/// Each frame of a drag the flick speed loses itself divided by this, so a sixth of it is left.
constexpr double kSpeedBrake = 1.2;

}  // namespace

DragRectangle::DragRectangle(runtime::Sprite& content, const runtime::Rect& bounds) : mc(share(content)), rect(bounds) {
    listeners_.push_back(mc->pressed.connect([this](const PointerEvent&) { onPress(); }));
    listeners_.push_back(mc->wheeled.connect([this](const PointerEvent& event) { onWheel(event.wheel); }));
    listeners_.push_back(mc->removedFromStage.connect([this] { onRemoveMe(); }));
    listeners_.push_back(runtime::Stage::instance().released.connect([this](const PointerEvent&) { onRelease(); }));
}

// The sheet takes the window height of this moment, so call this again after `maskPoint.y`
// changes; the same shape is then redrawn.
void DragRectangle::addDragBG() {
    if (!dragSheet_) dragSheet_ = std::make_shared<runtime::Shape>();
    dragSheet_->graphics().clear();
    dragSheet_->graphics().fillRect({0, 0, kDragSheetWidth, maskPoint.y}, 0x000000, 0);
    mc->addChildAt(dragSheet_, 0);
}

void DragRectangle::onPress() {
    initPoint = mc->position();
    aPoint.y = mc->y();
    moveTime = 0;
    // Killing the tween also drops its completion callback, so the wheel target has to be cleared
    // here.
    wheelTarget_.reset();
    TweenManage::killTweensOf(*mc);
    mc->startDrag(rect);
    moves_ = mc->pointerMoved.connect([this](const PointerEvent&) { onMove(); });
    // A speed of 12 falls to 2 and then to 0.33, so holding still before the release leaves no
    // flick.
    decay_ = runtime::Scheduler::instance().enterFrame.connect([this] { bPoint.y -= bPoint.y / kSpeedBrake; });
}

void DragRectangle::onMove() {
    // From a sample at -100 to a y of -112 the speed is 12.
    bPoint.y = aPoint.y - mc->y();
    if (++moveTime < kMovesPerSample) return;
    aPoint.y = mc->y();
    moveTime = 0;
}

void DragRectangle::onRelease() {
    stopFollowing();
    onNewY();
    // A horizontal list also settles when it was only caught in mid-glide, or it would stay beyond its limit.
    const bool isSideways = mc->y() == initPoint.y && (mc->x() != initPoint.x || rect.height == 0);
    // A receiver of DRAG_Y may have closed this view during onNewY(); an empty `listeners_` shows
    // that.
    if (!isSideways || listeners_.empty()) return;
    onNewPage();
    onNewX();
}

void DragRectangle::onWheel(double notches) {
    // A connected `decay_` means that a drag is under way, and a height of 0 marks a horizontal
    // list.
    if (decay_.connected() || rect.height == 0) return;
    const double from = wheelTarget_.value_or(mc->y());
    // Capping the limit at 0 keeps the lower bound of the clamp from exceeding the upper one.
    const double lowest = mc->height() < maskPoint.y ? 0 : std::min(rectMax.y, 0.0);
    const double target = std::clamp(from + notches * kPixelsPerNotch, lowest, 0.0);
    glide({.y = target, .onComplete = [this] { wheelTarget_.reset(); }});
    // This must follow glide(), which clears the target. Two quick notches of -1 from 0 thus aim
    // at -90 and then -180.
    wheelTarget_ = target;
}

void DragRectangle::onNewY(double offsetY) {
    // With a speed of 12 and two moves since the sample, the flick is 12 * 8 = 96, taking a y of
    // -112 to -208. The exchange spends the speed, so it cannot count twice.
    const double flick = std::exchange(bPoint.y, 0) * (kFlickFactor - moveTime);
    endY = runtime::toInt(std::min(runtime::toInt(mc->y() - flick), 0) + offsetY);
    rectMax.y = std::min(rectMax.y, 0.0);
    glide({.y = endY, .onUpdate = [this] { springBackY(); }});
    sendEvent(DRAG_Y);
}

// Runs on each update of the coasting glide. The glides it starts have no update callback, so they
// are not checked again.
void DragRectangle::springBackY() {
    if (mc->height() < maskPoint.y) {
        glide({.y = 0});
    } else if (mc->y() < rectMax.y) {
        glide({.y = rectMax.y});
    } else if (mc->y() > rectMax.height) {
        glide({.y = rectMax.height});
    }
}

void DragRectangle::onNewX() {
    // Content beyond its left limit goes back to it even when that limit lies right of the start.
    const bool isNarrow = mc->width() < maskPoint.x;
    if (!isNarrow && mc->x() < -rectMax.width) {
        glide({.x = -rectMax.width});
    } else if (isNarrow || mc->x() > 0) {
        glide({.x = 0});
    }
}

void DragRectangle::setPageX() {
    if (!(maskPoint.x > 0)) return;
    isPage = true;
    // `rectMax.width` is the travel beyond the first page: 960 in a window of 480 gives 2 + 1 = 3
    // pages.
    pageMax = runtime::toInt(std::ceil(std::max(rectMax.width, 0.0) / maskPoint.x)) + 1;
    if (myPageNumList) myPageNumList->close();
    myPageNumList = addView<PageNumList>(pageMax);
    myPageNumList->addListX();
}

void DragRectangle::onNewPage() {
    if (!isPage || !myPageNumList) return;
    // Adding 0.5 before the floor picks the nearest page: an x of -700 with a window of 480 gives
    // -1, so the content glides to -480.
    page = std::clamp(runtime::toInt(std::floor(mc->x() / maskPoint.x + 0.5)), 1 - pageMax, 0);
    glide({.x = page * maskPoint.x});
    myPageNumList->setPage(page);
}

void DragRectangle::addOffset(double dx, double dy) {
    maskPoint = maskPoint + runtime::Point{dx, dy};
    rectMax.x += dx;
    rectMax.y += dy;
}

void DragRectangle::glide(runtime::TweenOptions options) {
    wheelTarget_.reset();
    if (options.onUpdate) options.onUpdate = guard(options.onUpdate);
    if (options.onComplete) options.onComplete = guard(options.onComplete);
    TweenManage::to(*mc, kGlideSeconds, std::move(options));
}

void DragRectangle::stopFollowing() {
    mc->stopDrag();
    moves_.disconnect();
    decay_.disconnect();
}

void DragRectangle::onRemoveMe() {
    // Besides ending the input, this marks the view as finished for onRelease().
    listeners_.clear();
    stopFollowing();
    TweenManage::killTweensOf(*mc);
}

void DragRectangle::cleanup() {
    onRemoveMe();
    ViewContainer::cleanup();
}

}  // namespace framework
