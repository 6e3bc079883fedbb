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
    Jitter(std::list<Jitter>& running, runtime::Tweenable& target, runtime::Point home, double power, int frames)
        : running_(running), target_(target), home_(home), power_(power), framesLeft_(frames) {
        EnterFrameManage::instance().addBackFunction(onEnter);
    }

    bool moves(const runtime::Tweenable& target) const { return !targetAlive_.expired() && &target_ == &target; }
    /// Destroys this jitter.
    void end() {
        running_.remove_if([self = this](const Jitter& jitter) { return &jitter == self; });
    }

private:
    void step() {
        if (targetAlive_.expired()) return end();
        const runtime::Point offset{randomOffset(), randomOffset()};
        if (framesLeft_-- > 0) return place(home_ + offset);
        place(home_);
        end();
    }
    double randomOffset() const { return runtime::randomBetween(-power_ / 2, power_ / 2); }
    void place(runtime::Point position) {
        target_.setTweenValue(TweenProperty::X, position.x);
        target_.setTweenValue(TweenProperty::Y, position.y);
    }

    std::list<Jitter>& running_;
    runtime::Tweenable& target_;
    std::weak_ptr<void> targetAlive_ = target_.existence().watch();
    runtime::Point home_;
    double power_;
    int framesLeft_;
    BackFunction onEnter{[this] { step(); }};
};

Shake::Shake() = default;

Shake::~Shake() = default;

void Shake::init(runtime::Tweenable& target, double power, int frames) {
    std::erase_if(homes_, [](const auto& entry) { return entry.first.expired(); });
    const runtime::Point here{std::trunc(target.tweenValue(TweenProperty::X)),
                              std::trunc(target.tweenValue(TweenProperty::Y))};
    const runtime::Point home = homes_.try_emplace(target.existence().watch(), here).first->second;
    jitters_.emplace_back(jitters_, target, home, power, frames);
}

void Shake::remove(const runtime::Tweenable& target) {
    const auto newest =
        std::find_if(jitters_.rbegin(), jitters_.rend(), [&](const Jitter& jitter) { return jitter.moves(target); });
    if (newest != jitters_.rend()) newest->end();
}

}  // namespace framework
