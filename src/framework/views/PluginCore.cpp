/*
 * Ties tweens, connections and callbacks to the life of one clip. While the view is open they are
 * accepted, and cleanup() ends them together.
 */
#include "framework/views/PluginCore.h"

#include "framework/widgets/ImageNum.h"
#include "framework/world/ScreenPosition.h"

namespace framework {
namespace {

// Tweens belong to single objects, so the whole display tree is walked.
void killTweensWithin(const runtime::DisplayObject& object) {
    TweenManage::killTweensOf(object);
    if (const auto* sprite = dynamic_cast<const runtime::Sprite*>(&object)) {
        for (const auto& child : sprite->children()) killTweensWithin(*child);
    }
}

}  // namespace

ScreenPosition& PluginCore::screenPosition() { return ScreenPosition::instance(); }

ImageNum& PluginCore::imageNum() { return ImageNum::instance(); }

void PluginCore::addTweenTo(double seconds, runtime::TweenOptions properties, Callback onComplete) {
    if (!isClosed()) TweenManage::to(*myClip, seconds, std::move(properties), std::move(onComplete));
}

void PluginCore::killTweensOf() { TweenManage::killTweensOf(*myClip); }

void PluginCore::keep(runtime::Connection connection) {
    // Dropping dead connections at each call stops the list from growing in a long-lived view.
    std::erase_if(kept_, [](const runtime::Connection& kept) { return !kept.connected(); });
    if (!isClosed()) kept_.push_back(std::move(connection));
}

void PluginCore::cleanup() {
    // The lifetime ends first, so that keep() and addTweenTo() refuse anything new during the
    // steps below.
    lifetime_.end();
    kept_.clear();
    killTweensWithin(*myClip);
    EventCore::cleanup();
}

}  // namespace framework
