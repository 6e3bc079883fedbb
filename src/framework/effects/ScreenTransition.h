#pragma once

#include <functional>
#include <list>
#include <memory>

#include "runtime/core/RunScope.h"
#include "runtime/display/Sprite.h"

namespace framework {

class ScreenCanvas;

/// Makes the changes between screens soft.
class ScreenTransition {
public:
    static ScreenTransition& instance() { return runtime::runLong<ScreenTransition>(); }

    ScreenTransition();
    ~ScreenTransition();

    /// Lays a snapshot of the world over it and fades that out in 20 frames; build the next screen right after.
    void alphaEffect() { addFade(0); }
    /// The same, with the snapshot rising.
    void init() { addFade(1); }

    /// Flips the game layer over like a page, on black. Ignored while a flip is running; what is left of one that was
    /// cut short is cleared away.
    void addRotationEffect();
    /// Fades the flip's black background in on the windows layer.
    void addBackGround();
    /// Removes that background.
    void cleanup();

    /// Sweeps a blurred black bar out over the screen.
    void addBackGroundBlurFilter() const;
    /// Fades through black, and then calls back.
    void addBackGroundAlpha(std::function<void()> callback = {}) const;

    /// A black sheet of the design size that takes no taps.
    static std::shared_ptr<runtime::Sprite> getRectBackGroud();
    /// The bar's blur.
    static runtime::BlurFilter getBitmapFilter();

private:
    class Fade;

    void addFade(double risePerFrame);
    ScreenCanvas& addPage();
    void turnSecondPage();

    std::list<Fade> fades_;
    std::shared_ptr<runtime::DisplayObject> myBgBitmap;
    /// The snapshot that the flip is turning.
    std::weak_ptr<ScreenCanvas> page_;
};

}  // namespace framework
