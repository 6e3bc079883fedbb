/*
 * Shows loading progress on a clip and takes itself off the display when the work is done. Both
 * progress methods work from the same loaded share: one scales the bar and moves the marker, the
 * other selects a frame. loadMovie() uses the frame one. After cleanup() the clip is null and both
 * do nothing.
 */
#include "framework/loading/LoadingV2.h"

#include "framework/views/Children.h"
#include "runtime/core/Numbers.h"
#include "runtime/movie/SymbolDomain.h"

namespace framework {
namespace {

/// How far the percent marker travels.
constexpr double kMarkerTravel = 333;

// A total of 0 counts as nothing loaded, which avoids a division by zero.
double shareOf(double loaded, double total) { return total > 0 ? loaded / total : 0; }

}  // namespace

LoadingV2::LoadingV2(std::string_view clipName) : myLoading(runtime::SymbolDomain::instance().makeClip(clipName)) {
    addChild(myLoading);
    // Remembered once, since each later position is reckoned from this resting place and not from
    // the marker's current one.
    if (const auto marker = myLoading->childByName("numInfo")) iInfoX = runtime::toInt(marker->x());
}

void LoadingV2::onProgressFun(double loaded, double total) {
    if (!myLoading) return;
    const double done = shareOf(loaded, total);
    clipOf(*myLoading, "progress").setScaleX(done);
    runtime::Clip& marker = clipOf(*myLoading, "numInfo");
    textOf(marker, "info").setText(runtime::toText(runtime::toInt(done * 100)) + '%');
    // Half done, with the marker resting at 20, gives 20 + 166 = 186, as 166.5 is cut.
    marker.setX(iInfoX + runtime::toInt(done * kMarkerTravel));
}

void LoadingV2::onProgressClip(double loaded, double total) {
    if (myLoading) clipOf(*myLoading, "progress").gotoAndStop(runtime::toInt(shareOf(loaded, total) * 100));
}

void LoadingV2::loadMovie(const std::vector<std::string>& names, std::function<void()> done) {
    const auto finish = [this, done = std::move(done)] {
        // `done` may drop the last other reference to this screen, and cleanup() still needs it
        // afterwards.
        const auto keepAlive = weak_from_this().lock();
        if (done) done();
        cleanup();
    };
    movies_.load(names, finish, [this](double loaded, double total) { onProgressClip(loaded, total); });
}

void LoadingV2::cleanup() {
    removeChildren();
    myLoading.reset();
    discard(*this);
}

}  // namespace framework
