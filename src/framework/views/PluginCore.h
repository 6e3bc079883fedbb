#pragma once

#include <memory>
#include <vector>

#include "framework/events/EventCore.h"
#include "framework/tween/TweenManage.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/Sprite.h"

namespace framework {

class ImageNum;
class ScreenPosition;

/// A bus client that owns a clip. Its cleanup ends everything that could touch either later: subscriptions, the tweens
/// of the clip and of all inside it, kept connections and guarded callbacks.
class PluginCore : public EventCore {
public:
    static ScreenPosition& screenPosition();
    static ImageNum& imageNum();
    static TweenService& tweenManage() { return TweenManage::instance(); }

    /// Tweens the clip, stopping its other tweens first. Does nothing once the view is closed.
    void addTweenTo(double seconds, runtime::TweenOptions properties, Callback onComplete = {});
    void killTweensOf();

    bool isClosed() const { return lifetime_.ended(); }
    /// Wraps a callback that is handed to others, so that it does nothing once the view is closed. It works in
    /// constructors too.
    template <class Function>
    auto guard(Function callback) const {
        return lifetime_.guard(std::move(callback));
    }
    /// Holds a listener or timer until the view is closed: `keep(body().tapped.connect(...));`
    void keep(runtime::Connection connection);

    void cleanup() override;

    /// Never null. A closed view keeps it, off the display, so that a handler that runs on after closing is harmless.
    const std::shared_ptr<runtime::Sprite> myClip;

protected:
    explicit PluginCore(std::shared_ptr<runtime::Sprite> clip) : myClip(std::move(clip)) {}

    void endLifetime() { lifetime_.end(); }

private:
    runtime::Lifetime lifetime_;
    std::vector<runtime::Connection> kept_;
};

}  // namespace framework
