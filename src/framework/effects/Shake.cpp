/*
 * Shakes a target by placing it at random offsets around a remembered home, and puts it back there
 * after the last frame. Each init() adds a Jitter to a list and notes its serial as the target's
 * newest, by which remove() finds it again. A Jitter erases itself when its frames are used up or
 * its target no longer exists.
 */
#include "framework/effects/Shake.h"

#include <algorithm>
#include <cmath>

#include "framework/clock/EnterFrameManage.h"
#include "runtime/core/Random.h"

namespace framework {

using runtime::TweenProperty;

/// One running shake.
class Shake::Jitter {
public:
    Jitter(std::list<Jitter>& running, long serial, runtime::Tweenable& target, runtime::Point home, double power,
           int frames)
        : serial(serial), running_(running), target_(target), home_(home), power_(power), framesLeft_(frames) {
        EnterFrameManage::instance().addBackFunction(onEnter);
    }

    const long serial;
    /// Destroys this jitter.
    void end() {
        // Destroys the object it is called on, so callers must return without using a member
        // again.
        running_.remove_if([self = this](const Jitter& jitter) { return &jitter == self; });
    }

private:
    void step() {
        if (targetAlive_.expired()) return end();
        const runtime::Point offset{randomOffset(), randomOffset()};
        // With 2 frames left, two steps place the target off its home and the third puts it back
        // and ends the jitter.
        if (framesLeft_-- > 0) return place(home_ + offset);
        place(home_);
        end();
    }
    // A power of 10 gives offsets between -5 and 5 on each axis.
    double randomOffset() const { return runtime::randomBetween(-power_ / 2, power_ / 2); }
    void place(runtime::Point position) {
        target_.setTweenValue(TweenProperty::X, position.x);
        target_.setTweenValue(TweenProperty::Y, position.y);
    }

    std::list<Jitter>& running_;
    runtime::Tweenable& target_;
    // Has to stay declared after target_, since members are initialised in the order of their
    // declaration.
    std::weak_ptr<void> targetAlive_ = target_.existence().watch();
    runtime::Point home_;
    double power_;
    int framesLeft_;
    BackFunction onEnter{[this] { step(); }};
};

Shake::Shake() = default;

Shake::~Shake() = default;

void Shake::init(runtime::Tweenable& target, double power, int frames) {
    // Drops the records of targets that have gone, so that they do not pile up.
    std::erase_if(records_, [](const auto& entry) { return entry.first.expired(); });
    const runtime::Point here{std::trunc(target.tweenValue(TweenProperty::X)),
                              std::trunc(target.tweenValue(TweenProperty::Y))};
    // An existing record keeps its home, so a shake that starts while another has the target
    // displaced does not take the displaced position for home.
    Record& record = records_.try_emplace(target.existence().watch(), Record{.home = here}).first->second;
    record.newest = ++started_;
    jitters_.emplace_back(jitters_, record.newest, target, record.home, power, frames);
}

void Shake::remove(const runtime::Tweenable& target) {
    const auto record = records_.find(target.existence().watch());
    if (record == records_.end()) return;
    const auto newest = std::find_if(jitters_.begin(), jitters_.end(),
                                     [&](const Jitter& jitter) { return jitter.serial == record->second.newest; });
    // The newest jitter may have ended by itself while its record remains, and then there is
    // nothing to end.
    if (newest != jitters_.end()) newest->end();
}

}  // namespace framework
