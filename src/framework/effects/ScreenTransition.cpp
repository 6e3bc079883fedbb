/*
 * Covers the world while screens change, by three means. A fade lays a snapshot on top and lowers
 * its alpha on the frame driver, and a flip turns two ScreenCanvas pages one after the other over
 * a black background. The sweeps tween a sheet in and out again and then discard it. Running fades
 * live in a list and erase themselves from it, while the flip keeps one background and a weak
 * pointer to its latest page.
 */
#include "framework/effects/ScreenTransition.h"

#include "framework/clock/EnterFrameManage.h"
#include "framework/views/ScreenCanvas.h"
#include "framework/widgets/Polygon.h"
#include "framework/world/WorldManage.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/tween/Tweens.h"

namespace framework {
namespace {

constexpr double kFadePerFrame = 0.05;
constexpr double kHalfFlipSeconds = 0.5;
constexpr double kBarWidth = 320;

std::shared_ptr<runtime::Sprite> snapshotOfWorld() {
    const WorldManage& world = WorldManage::instance();
    runtime::Image snapshot(world.stageWidth, world.stageHeight);
    snapshot.draw(WorldManage::world());
    auto cover = std::make_shared<runtime::Sprite>();
    cover->addChild(std::make_shared<runtime::Bitmap>(snapshot.picture()));
    return cover;
}

/// Puts the sheet on top of the world, runs the two tweens on it one after the other, and takes it off again.
void sweep(const std::shared_ptr<runtime::Sprite>& sheet, double inSeconds, runtime::TweenOptions in, double outSeconds,
           runtime::TweenOptions out, Callback done = {}) {
    WorldManage::world().addChild(sheet);
    // The sheet is gone before the callback runs, so the callback finds the world uncovered.
    out.onComplete = [&sheet = *sheet, done = std::move(done)] {
        discard(sheet);
        if (done) done();
    };
    // This lambda takes a copy of out, so out.onComplete has to be set before it is made.
    in.onComplete = [&sheet = *sheet, outSeconds, out] { TweenManage::to(sheet, outSeconds, out); };
    TweenManage::to(*sheet, inSeconds, std::move(in));
}

}  // namespace

/// One snapshot that is fading out over the world.
class ScreenTransition::Fade {
public:
    Fade(std::list<Fade>& running, double risePerFrame) : running_(running), risePerFrame_(risePerFrame) {
        WorldManage::world().addChild(cover_);
        EnterFrameManage::instance().addBackFunction(onFrame_);
    }

private:
    void step() {
        cover_->setY(cover_->y() - risePerFrame_);
        cover_->setAlpha(cover_->alpha() - kFadePerFrame);
        if (cover_->alpha() >= 0) return;
        cover_->removeFromParent();
        // This destroys the fade itself, so no member may be used after it. The predicate holds
        // its own copy of the pointer for the comparison.
        running_.remove_if([self = this](const Fade& fade) { return &fade == self; });
    }

    // The list that owns this fade. A std::list leaves its elements in place, so the pointer held
    // by onFrame_ stays valid while other fades come and go.
    std::list<Fade>& running_;
    double risePerFrame_;
    // Taken while the members are initialised, before the constructor's body adds the cover, so
    // the snapshot does not contain its own cover.
    std::shared_ptr<runtime::Sprite> cover_ = snapshotOfWorld();
    BackFunction onFrame_{[this] { step(); }};
};

ScreenTransition::ScreenTransition() = default;

ScreenTransition::~ScreenTransition() = default;

void ScreenTransition::addFade(double risePerFrame) { fades_.emplace_back(fades_, risePerFrame); }

void ScreenTransition::addRotationEffect() {
    if (const auto last = page_.lock()) {
        if (runtime::Tweens::instance().isTweening(last->body())) return;
        last->close();
    }
    addBackGround();
    ScreenCanvas& page = addPage();
    // At 90 degrees the page stands edge-on and cannot be seen, which is the moment to empty it
    // and let the second page take over.
    page.addTweenTo(kHalfFlipSeconds, {.alpha = 1, .rotationY = 90}, [this, &page] {
        page.removeAllChild();
        turnSecondPage();
    });
}

ScreenCanvas& ScreenTransition::addPage() {
    const auto page = WorldManage::instance().effect->addView<ScreenCanvas>();
    // Follows the newest page, so a flip counts as running during its second half too.
    page_ = page;
    return *page;
}

void ScreenTransition::turnSecondPage() {
    ScreenCanvas& page = addPage();
    page.setRotationY(90);
    // From 90 to 180 degrees the page shows its back. Mirroring it beforehand cancels that, so the
    // picture ends up the right way round.
    page.setScaleX(-1);
    page.addTweenTo(kHalfFlipSeconds, {.alpha = 1, .rotationY = 180}, [this, &page] {
        page.removeAllChild();
        cleanup();
    });
    // The background is null here if cleanup() was called during the first half.
    if (myBgBitmap) TweenManage::to(*myBgBitmap, kHalfFlipSeconds, {.alpha = 0});
}

void ScreenTransition::addBackGround() {
    // Takes an earlier background off first, as the pointer can hold just one.
    cleanup();
    myBgBitmap = getRectBackGroud();
    myBgBitmap->setAlpha(0);
    WorldManage::instance().windows->body().addChild(myBgBitmap);
    TweenManage::to(*myBgBitmap, kHalfFlipSeconds, {.alpha = 1});
}

void ScreenTransition::cleanup() {
    // The exchange leaves the pointer null, so a second call does nothing.
    if (const auto background = std::exchange(myBgBitmap, nullptr)) background->removeFromParent();
}

void ScreenTransition::addBackGroundBlurFilter() const {
    const runtime::Rect area = WorldManage::designArea();
    const auto bar = std::make_shared<runtime::Sprite>();
    bar->graphics().fillRect({area.width / 2 - kBarWidth, 0, kBarWidth, area.height}, 0x000000);
    bar->setFilters({getBitmapFilter()});
    // Both tweens end at the same scale, so the bar widens in the first and stays wide while it
    // fades in the second.
    const runtime::CentredScaleTween widened{.scaleX = 3};
    sweep(bar, 0.3, {.alpha = 1, .transformAroundCenter = widened}, 1, {.alpha = 0, .transformAroundCenter = widened});
}

void ScreenTransition::addBackGroundAlpha(std::function<void()> callback) const {
    const auto sheet = getRectBackGroud();
    sheet->setAlpha(0);
    // The sheet darkens in 0.5 seconds and clears in 1.5, so the callback comes about 2 seconds
    // after the call.
    sweep(sheet, 0.5, {.alpha = 1}, 1.5, {.alpha = 0}, std::move(callback));
}

std::shared_ptr<runtime::Sprite> ScreenTransition::getRectBackGroud() {
    const runtime::Rect area = WorldManage::designArea();
    const auto sheet = std::make_shared<Polygon>(area.width, area.height, 1);
    setTakesTaps(*sheet, false);
    return sheet;
}

runtime::BlurFilter ScreenTransition::getBitmapFilter() {
    // With no vertical blur, only the bar's left and right edges are spread out.
    return {.blurX = 260, .blurY = 0, .quality = runtime::FilterQuality::High};
}

}  // namespace framework
