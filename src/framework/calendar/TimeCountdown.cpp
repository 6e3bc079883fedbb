/*
 * Keeps a clock in hour, minute and second fields that step up or down with carries, beside a
 * separate countdown of ticks, and formats both. Plain counts are split by sixties in Sexagesimal,
 * which works the same for seconds and for ticks. The stored texts such as sfm are written by
 * upData(); addSecond() and the other steps leave them as they were.
 */
#include "framework/calendar/TimeCountdown.h"

#include <algorithm>

#include "framework/calendar/TimeFlow.h"
#include "framework/helpers/StringTool.h"
#include "framework/views/Children.h"
#include "framework/widgets/ImageNum.h"
#include "runtime/core/Numbers.h"

namespace framework {
namespace {

constexpr int kSixty = 60;

/// Seconds as hours, minutes and seconds; or, just the same, ticks as minutes, seconds and ticks.
struct Sexagesimal {
    // 3661 splits into 1, 1 and 1: an hour, a minute and a second or, read as ticks, a minute, a
    // second and a tick.
    explicit Sexagesimal(int count)
        : large(std::max(count, 0) / (kSixty * kSixty)),
          middle(std::max(count, 0) / kSixty % kSixty),
          small(std::max(count, 0) % kSixty) {}

    std::string shortText() const { return twoDigits(middle) + ":" + twoDigits(small); }
    std::string text() const { return twoDigits(large) + ":" + shortText(); }

    void show(runtime::Sprite& clip) const {
        for (const auto& [name, number] : {std::pair("s", large), std::pair("f", middle), std::pair("m", small)}) {
            ImageNum::instance().numEnd(clipOf(clip, name), number, true);
        }
    }

    int large;
    int middle;
    int small;
};

}  // namespace

std::string twoDigits(int number) { return (number >= 0 && number < 10 ? "0" : "") + runtime::toText(number); }

std::string TimeCountdown::getSFM(int seconds) { return Sexagesimal(seconds).text(); }

std::string TimeCountdown::getFM(int seconds) { return Sexagesimal(seconds).shortText(); }

std::string TimeCountdown::getDateString() { return TimeFlow::getNYRString(); }

// A minute is sixty seconds of sixty ticks each, so 10 minutes make 36000 ticks.
void TimeCountdown::setMinute(int minutes) { milliseconds = millisecondsMax = minutes * kSixty * kSixty; }

bool TimeCountdown::delMilliseconds() {
    if (milliseconds <= 0) return false;
    --milliseconds;
    return true;
}

std::string TimeCountdown::getFMHMString2() const { return Sexagesimal(milliseconds).text(); }

std::string TimeCountdown::getMHMString2() const { return Sexagesimal(milliseconds).shortText(); }

int TimeCountdown::getFMHMNumber() const { return runtime::toInt(StringTool::getStringInt(getFMHMString2())); }

void TimeCountdown::setTimeSFMSM(runtime::Sprite& clip) const { Sexagesimal(milliseconds).show(clip); }

void TimeCountdown::setTimeSFM(runtime::Sprite& clip) const { Sexagesimal(second).show(clip); }

std::string TimeCountdown::getFMHMString() const {
    return twoDigits(minute) + ":" + twoDigits(second) + ":" + twoDigits(milliseconds);
}

// Borrows from the next larger field: 1:00:00 becomes 0:59:59. Reaching zero is not yet the end:
// 0:00:01 steps to 0:00:00, and the call after that sets timeOver and holds the clock at zero.
void TimeCountdown::upData() {
    if (--second < 0) {
        second = kSixty - 1;
        if (--minute < 0) {
            minute = kSixty - 1;
            if (--hour < 0) {
                hour = minute = second = 0;
                timeOver = true;
            }
        }
    }
    hourStr = twoDigits(hour);
    minuteStr = twoDigits(minute);
    secondStr = twoDigits(second);
    fm = minuteStr + ":" + secondStr;
    sfm = hourStr + ":" + fm;
}

void TimeCountdown::addSecond(int n) {
    second += n;
    secondTotal += n;
    if (second < kSixty) return;
    second = 0;
    addMinute();
}

// Minute 59 wraps to 0 and adds an hour; the hours grow without a limit.
void TimeCountdown::addMinute() {
    if (++minute < kSixty) return;
    minute = 0;
    addHour();
}

}  // namespace framework
