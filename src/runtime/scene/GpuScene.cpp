/*
 * Runs a tree of nodes beneath the stage's display list, with its own clock and touches. Pointer
 * events are mapped from the viewport into the scene's area, matched to a node and sent up through
 * its ancestors. The clock is tied to the scheduler's frames just while the scene runs and has a
 * listener.
 */
#include "runtime/scene/GpuScene.h"

#include <utility>

#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tweens.h"

namespace runtime {
namespace {

Touch::Phase phaseOf(const PointerEvent& event) {
    if (event.type == PointerEvent::Type::Press) return Touch::Phase::Began;
    if (event.type == PointerEvent::Type::Release) return Touch::Phase::Ended;
    return event.down ? Touch::Phase::Moved : Touch::Phase::Hover;
}

void send(const Touch& touch) {
    // The road is fixed, and kept alive, before any listener can take a part of it away.
    std::vector<std::shared_ptr<SceneNode>> road;
    for (SceneNode* each = touch.target; each; each = dynamic_cast<SceneNode*>(each->parent())) {
        road.push_back(std::static_pointer_cast<SceneNode>(each->shared_from_this()));
    }
    for (const auto& node : road) node->touched.emit(touch);
}

}  // namespace

GpuScene::GpuScene(Stage& stage) : viewport(Stage::kArea), area_(Stage::kArea), shown_(stage.addUnderlay(*this)) {
    markAsStage();
    // Posted rather than emitted here, so that the creator can connect first; a scene disposed of
    // in the meantime stays silent.
    Scheduler::instance().post(existence().guard([this] {
        if (shown_.connected()) contextCreated.emit();
    }));
}

Connection GpuScene::onTick(std::function<void(double)> listener) {
    Connection connection = clock_.connect(std::move(listener));
    followFrames();
    return connection;
}

void GpuScene::dispose() {
    stop();
    shown_.disconnect();
    SceneNode::dispose();
}

void GpuScene::draw(Canvas& canvas, const Paint& paint) const {
    // The clip comes before the stretch, so the viewport is taken in stage coordinates.
    SceneNode::draw(canvas, paint.clipped(viewport).nested(Matrix::fitting(area_, viewport)));
}

void GpuScene::onPointer(const PointerEvent& event) {
    const Touch::Phase phase = phaseOf(event);
    const Point position = Matrix::fitting(viewport, area_).apply(event.position);
    // A drag stays with the node that was pressed, even when the pointer has left it.
    const bool followsPress = phase == Touch::Phase::Moved || phase == Touch::Phase::Ended;
    const auto target = followsPress ? pressed_.lock() : nodeAt(position);
    if (phase == Touch::Phase::Began) pressed_ = target;
    // A pressed node that has since been taken off the scene gets no further touches, nor does one
    // that has been destroyed, as the press is held weakly.
    if (running_ && target && target->scene()) send({phase, target.get(), position});
}

std::shared_ptr<SceneNode> GpuScene::nodeAt(Point point) {
    DisplayObject* const hit = running_ && area_.contains(point) ? hitTest(point).target : nullptr;
    return hit ? std::dynamic_pointer_cast<SceneNode>(hit->shared_from_this()) : nullptr;
}

void GpuScene::setRunning(bool running) {
    if (std::exchange(running_, running) == running) return;
    forEachNode([running](const SceneNode& node) { Tweens::instance().holdTweensOf(node, !running); });
    followFrames();
}

void GpuScene::followFrames() {
    if (!running_ || clock_.empty()) {
        frames_.disconnect();
    } else if (!frames_.connected()) {
        frames_ = Scheduler::instance().enterFrame.connect([this] {
            // A listener may let go of the last reference to the scene.
            const auto keepAlive = shared_from_this();
            clock_.emit(Scheduler::instance().frameDuration() / 1000);
            // Listeners may have gone during the emit; with none left, the frame connection is
            // dropped.
            followFrames();
        });
    }
}

}  // namespace runtime
