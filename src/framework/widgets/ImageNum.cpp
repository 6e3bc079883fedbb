/*
 * Shows numbers as digit clips and counts them up or down over time. The plain layouts turn a
 * number into text and let showDigits() set frames and visibility. Counting keeps a Counter for
 * each container, found through a weak key, so that a new count starts from the last stored number
 * and replaces the running one. Text fields are counted by a tween instead and use no Counter.
 */
#include "framework/widgets/ImageNum.h"

#include <algorithm>

#include "framework/tween/TweenManage.h"
#include "framework/views/Children.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Scheduler.h"

namespace framework {
namespace {

constexpr int kStepsPerCount = 30;
constexpr double kStepMilliseconds = 30;

/// Shows the text's characters in the clips from the left, hiding those before `firstShown` and those beyond its end.
void showDigits(const runtime::Sprite& digits, const std::string& text, int firstShown = 0) {
    // A child that is not a clip is skipped but still uses up its place in the text.
    for (int place = 0; place < digits.numChildren(); ++place) {
        auto* clip = dynamic_cast<runtime::Clip*>(digits.childAt(place).get());
        if (!clip) continue;
        const bool isUsed = place < std::ssize(text);
        // Digit 7 is on frame 8; an unused clip rests on frame 1, hidden.
        clip->gotoAndStop(isUsed ? text[place] - '0' + 1 : 1);
        clip->setVisible(isUsed && place >= firstShown);
    }
}

}  // namespace

void ImageNum::numEnd(runtime::Sprite& digits, std::int64_t number, bool showLeadingZeros) const {
    const std::string text = runtime::toText(number);
    // In five clips 42 becomes "00042" with three zeros, and the clips before place 3 are hidden
    // unless leading zeros are wanted.
    const int zeros = std::max(0, digits.numChildren() - static_cast<int>(text.size()));
    showDigits(digits, std::string(zeros, '0') + text, showLeadingZeros ? 0 : zeros);
}

void ImageNum::numHome(runtime::Sprite& digits, std::int64_t number) const {
    showDigits(digits, runtime::toText(number));
}

void ImageNum::numAmong(runtime::Sprite& digits, std::int64_t number, int digitWidth) {
    if (digitWidth == 0 && digits.numChildren() > 0) digitWidth = runtime::toInt(digits.childAt(0)->width());
    const std::string text = runtime::toText(number);
    const int length = static_cast<int>(text.size());
    showDigits(digits, text);
    for (int place = 0; place < std::min(length, digits.numChildren()); ++place) {
        // With a width of 20, three digits go to -20, 0 and 20, and two go to -10 and 10.
        digits.childAt(place)->setX(digitWidth * (place - (length - 1) / 2.0));
    }
    counterOf(digits).rawNum = number;
}

void ImageNum::numGif(runtime::Sprite& digits, ShowFunction method, std::int64_t target,
                      std::function<void()> backFun) {
    Counter& counter = counterOf(digits);
    // The old count must stop even when the new number is shown at once, or it would overwrite it.
    counter.setInterval.disconnect();
    // Integer division makes any difference under 30 a step of 0, which skips `backFun` too. From
    // 0 to 100 the step is 3: tick 33 shows 99, tick 34 shows 100.
    const std::int64_t step = (target - counter.rawNum) / kStepsPerCount;
    // A number shown at once is not stored: only a count, or the show function itself, sets the next start.
    if (step == 0) return method(digits, target);
    const std::weak_ptr<runtime::Sprite> container = share(digits);
    const auto tick = [=, this, method = std::move(method), backFun = std::move(backFun),
                       shown = counter.rawNum]() mutable {
        const auto alive = container.lock();
        if (!alive) return dropOrphans();
        if (backFun) backFun();
        Counter& running = counterOf(*alive);
        // The check comes before the step, so one more tick runs after the target is reached,
        // showing it again and calling `backFun` a last time.
        if (shown == target) running.setInterval.disconnect();
        shown = step > 0 ? std::min(shown + step, target) : std::max(shown + step, target);
        running.rawNum = shown;
        method(*alive, shown);
    };
    counter.setInterval = runtime::Scheduler::instance().every(kStepMilliseconds, tick);
    // The reference stays valid because a std::map does not move its entries, and the connection
    // lives in the same entry.
    counter.removal = digits.removedFromStage.connect([&counter] { counter.setInterval.disconnect(); });
}

void ImageNum::numTxtGifEffect(runtime::TextField& field, double target, std::function<void()> complete,
                               std::function<void()> update) const {
    // The field's listener owns the counter, so the tween ends with the field at the latest.
    const auto counter = std::make_shared<runtime::TweenedNumber>();
    field.removedFromStage.connect([counter] { TweenManage::killTweensOf(*counter); }).detach();
    const auto show = [&field, &count = counter->value, update = std::move(update)] {
        field.setText(runtime::toText(runtime::toInt64(count)));
        if (update) update();
    };
    TweenManage::to(*counter, 1, {.value = target}, std::move(complete), show);
}

// A container seen for the first time gets a Counter that starts at 0.
ImageNum::Counter& ImageNum::counterOf(runtime::Sprite& digits) {
    dropOrphans();
    return counters_[digits.existence().watch()];
}

void ImageNum::dropOrphans() {
    // Owner-based ordering still works for expired keys, so they can stay in the map until this
    // sweep.
    std::erase_if(counters_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace framework
