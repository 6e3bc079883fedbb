/*
 * Advances a list of tweens on the scheduler's frames, measuring real time in seconds instead of
 * counting frames. Killing only marks a tween; `advance()` is what drops ended ones from the list,
 * so callbacks may kill or start tweens while it is being walked. The frame connection exists only
 * while there is something to move, which is why methods that add, hold, pause or resume finish
 * with `followFrames()`.
 */
#include "runtime/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/core/Scheduler.h"
#include "runtime/tween/Tracks.h"

namespace runtime {
namespace {
// Thirty frames must count as half a second, whatever the rounding.
constexpr double kToleranceSeconds = 1e-6;

double clockSeconds() { return Scheduler::instance().now() / 1000; }
}  // namespace

/// One tween of one target, from its delay to its last run.
class Tweens::Tween {
public:
    // The delay is a negative start: with a delay of 0.5 the count begins at -0.5, and the first
    // run starts at 0.
    Tween(Tweenable& target, double seconds, TweenOptions options)
        : target_(target),
          targetExists_(target.existence().watch()),
          seconds_(seconds),
          options_(std::move(options)),
          elapsed_(-options_.delay) {}

    // `target_` may be used only while this holds, since the reference dangles once the target is
    // destroyed.
    bool running() const { return !killed_ && !targetExists_.expired(); }
    bool moves(const Tweenable& target) const { return running() && &target_ == &target; }
    // Without a duration even kEndless completes on its first advance.
    bool endless() const { return options_.repeat < 0 && seconds_ > 0; }
    // A killed tween does not count as held, so frames keep coming until `advance()` has removed
    // it.
    bool held() const { return held_ && running(); }
    void hold(bool held) {
        if (std::exchange(held_, held)) resume();
    }
    void kill() { killed_ = true; }
    /// The time since the last advance does not count.
    void resume() { advancedAt_ = clockSeconds(); }

    void advance() {
        elapsed_ += clockSeconds() - advancedAt_;
        resume();
        if (elapsed_ < -kToleranceSeconds) return;
        // Half a second with a repeat of 1 completes after 1 second. The negated comparison also
        // catches a duration that is not a number.
        if (!(seconds_ > 0) || (!endless() && elapsed_ + kToleranceSeconds >= seconds_ * (options_.repeat + 1))) {
            complete();
            return;
        }
        // Within the tolerance the elapsed time can still be just below 0.
        const double runs = std::max(0.0, elapsed_) / seconds_;
        // At 1.25 runs a yoyo is at 0.75, on its way back, and a plain repeat at 0.25.
        const double time = options_.yoyo ? 1 - std::abs(1 - std::fmod(runs, 2)) : std::fmod(runs, 1);
        show((options_.ease ? options_.ease : ease::quadOut)(time));
    }

    void complete() {
        const bool endsBackwards = options_.yoyo && options_.repeat % 2 == 1;
        show(endsBackwards ? 0 : 1);
        // `onUpdate` may have killed the tween or destroyed its target; then `onComplete` is not
        // called.
        if (!running()) return;
        // Marked as ended before the callback, so that code called from there no longer finds this
        // tween and cannot complete it twice.
        kill();
        if (options_.onComplete) options_.onComplete();
    }

private:
    void show(double share) {
        // Made at the first showing, after the delay, so the tween starts from the values the
        // target has by then.
        if (!tracks_) tracks_ = makeTracks(target_, options_);
        for (const Track& track : *tracks_) {
            if (running()) track(share);
        }
        if (running() && options_.onUpdate) options_.onUpdate();
    }

    Tweenable& target_;
    std::weak_ptr<void> targetExists_;
    double seconds_;
    TweenOptions options_;
    double elapsed_;
    double advancedAt_ = clockSeconds();
    std::optional<std::vector<Track>> tracks_;
    bool killed_ = false;
    bool held_ = false;
};

void Tweens::to(Tweenable& target, double seconds, TweenOptions options) {
    // Read before `options` is moved away. Such a tween never enters the list and completes inside
    // this call, even while paused.
    const bool atOnce = !(seconds > 0) && !(options.delay > 0);
    const auto tween = std::make_shared<Tween>(target, seconds, std::move(options));
    if (atOnce) {
        tween->complete();
        return;
    }
    tweens_.push_back(tween);
    followFrames();
}

void Tweens::delayedCall(double seconds, std::function<void()> callback) {
    // The wait is the duration of a tween that moves nothing, so even one of 0 seconds calls back
    // on a later advance and not from here.
    tweens_.push_back(
        std::make_shared<Tween>(delayedCallTarget_, seconds, TweenOptions{.onComplete = std::move(callback)}));
    followFrames();
}

void Tweens::killTweensOf(const Tweenable& target, bool complete) {
    // Completing one may start others, which are left alone.
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // The reference outlasts growth of the list, which moves the shared pointers but not the
        // tweens.
        Tween& tween = *tweens_[i];
        if (!tween.moves(target)) continue;
        if (complete) tween.complete();
        tween.kill();
    }
}

void Tweens::killAll() {
    for (const auto& tween : tweens_) tween->kill();
}

void Tweens::pauseAll() {
    paused_ = true;
    followFrames();
}

void Tweens::resumeAll() {
    if (!std::exchange(paused_, false)) return;
    // Restarting each clock keeps the paused time from being added at the next advance.
    for (const auto& tween : tweens_) tween->resume();
    followFrames();
}

void Tweens::holdTweensOf(const Tweenable& target, bool held) {
    for (const auto& tween : tweens_) {
        if (tween->moves(target)) tween->hold(held);
    }
    followFrames();
}

bool Tweens::isTweening(const Tweenable& target) const {
    return std::ranges::any_of(tweens_, [&](const auto& tween) { return tween->moves(target); });
}

bool Tweens::busy() const {
    return !paused_ && std::ranges::any_of(tweens_, [](const auto& tween) {
        // An endless tween would keep this true until it was killed.
        return tween->running() && !tween->held() && !tween->endless();
    });
}

// The list only ever shrinks here, at the end. The ended tweens go last of all: what their callbacks hold may have
// destructors that kill or start tweens.
void Tweens::advance() {
    // The count is taken beforehand, so tweens started by callbacks wait for the next frame; a
    // callback that pauses stops the loop at once.
    for (std::size_t i = 0, count = tweens_.size(); i < count && !paused_; ++i) {
        if (tweens_[i]->running() && !tweens_[i]->held()) tweens_[i]->advance();
    }
    const auto all = std::exchange(tweens_, {});
    std::ranges::copy_if(all, std::back_inserter(tweens_), [](const auto& tween) { return tween->running(); });
    followFrames();
}

void Tweens::followFrames() {
    // This is also true of an empty list, so an idle engine receives no frames.
    if (paused_ || std::ranges::all_of(tweens_, &Tween::held)) {
        frames_.disconnect();
    } else if (!frames_.connected()) {
        frames_ = Scheduler::instance().enterFrame.connect([this] { advance(); });
    }
}

}  // namespace runtime
