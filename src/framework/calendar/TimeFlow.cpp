/*
 * Reads the wall clock as seconds and turns moments and gaps into dates, day numbers and display
 * texts. Calendar work rests on two opposite conversions, getTimeToDate() from seconds to local
 * fields and localTime() back, while durations end in TimeCountdown's formatting, which shows
 * negative ones as zero. Day numbers use the fixed offset in shared() instead of the device's
 * zone, so they can change at another moment than the local date.
 */
#include "framework/calendar/TimeFlow.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "framework/calendar/TimeCountdown.h"
#include "framework/helpers/ArrayTool.h"
#include "framework/helpers/StringTool.h"
#include "framework/helpers/TxtColor.h"
#include "runtime/core/Scheduler.h"

namespace framework {
namespace {

using runtime::toInt;
using runtime::toText;

constexpr double kHour = 60 * 60;
constexpr double kDay = 24 * kHour;
constexpr int kCalendarEpochYear = 1900;
constexpr int kCentury = 2000;

/// A day or an hour past the end of its month or day rolls over.
double localTime(int year, int month, int day, int hour = 0) {
    // The limit keeps the subtractions of 1900 and 1 below from overflowing an int.
    constexpr int kFarOff = 1'000'000;
    std::tm parts{};
    parts.tm_year = std::clamp(year, -kFarOff, kFarOff) - kCalendarEpochYear;
    parts.tm_mon = std::clamp(month, -kFarOff, kFarOff) - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_isdst = -1;
    return static_cast<double>(std::mktime(&parts));
}

DateTime midnightOf(std::string_view yearMonthDay, int firstYear) {
    std::vector<int> parts = ArrayTool::toInts(StringTool::split(yearMonthDay, "-"));
    // Brings the list to exactly three parts: "2020-10" becomes 2020, 10 and 1, the first of
    // October, and a fourth part would be dropped.
    parts.resize(3, 1);
    return TimeFlow::getTimeToDate(localTime(toInt(static_cast<double>(firstYear) + parts[0]), parts[1], parts[2]));
}

std::string dateText(const DateTime& date) {
    return toText(date.year) + "年" + toText(date.month) + "月" + toText(date.day) + "日";
}

}  // namespace

double TimeFlow::getTimeFlow() { return std::floor(runtime::Scheduler::instance().wallClock()) / 1000; }

int TimeFlow::getHours() { return getSystemDate().hour; }

DateTime TimeFlow::getSystemDate() { return getTimeToDate(getTimeFlow()); }

DateTime TimeFlow::getTimeToDate(double t) {
    // Whatever time a damaged save holds, the calendar can reach it.
    constexpr double kFarthest = 1e13;
    // Rounding down and not towards zero puts -0.5 in second -1, before the epoch. The result
    // still carries t itself, neither rounded nor limited.
    const std::time_t whole = runtime::toInt64(std::floor(std::clamp(t, -kFarthest, kFarthest)));
    std::tm parts{};
    localtime_r(&whole, &parts);
    return {t,
            parts.tm_year + kCalendarEpochYear,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec,
            parts.tm_wday};
}

std::string TimeFlow::getTimeFlowNYRSFMString(double t, int mode) {
    const DateTime date = getTimeToDate(t);
    return dateText(date) + " " + toText(date.hour) + ":" + toText(date.minute) + ":" + toText(date.second) +
           (mode == 1 ? StringConfig::DAY_CN[date.weekday] : "");
}

std::string TimeFlow::getTimeFlowNYRSFMString1(int mode) { return getTimeFlowNYRSFMString(shared().timeFlow, mode); }

std::string TimeFlow::getMovieSystemNYRSFMString() { return getTimeFlowNYRSFMString(getTimeFlow()); }

std::string TimeFlow::getTimeFlowNYRSFMString2() { return getNYRString() + " " + getSFMString(); }

std::string TimeFlow::getNYRString() { return dateText(getSystemDate()); }

std::string TimeFlow::getNYRString2() {
    const DateTime today = getSystemDate();
    return toText(today.year).erase(0, 2) + "-" + twoDigits(today.month) + "-" + twoDigits(today.day);
}

std::string TimeFlow::getSFMString() {
    const DateTime now = getSystemDate();
    return toText(now.hour) + "时" + toText(now.minute) + "分" + toText(now.second) + "秒";
}

std::string TimeFlow::getSFM(double seconds) { return TimeCountdown::getSFM(toInt(seconds)); }

std::string TimeFlow::getMiaoSFM(double a, double b) { return getSFM(std::abs(a - b)); }

std::string TimeFlow::getFM(double a, double b) { return TimeCountdown::getFM(toInt(std::abs(a - b))); }

std::string TimeFlow::getMiaoSFMColor(double a, double b) {
    return b > a ? TxtColor::getG(getMiaoSFM(a, b)) : TxtColor::getR(getMiaoSFM(a, b));
}

std::string TimeFlow::getTimeString(double a, double b) { return TxtColor::getG("(" + getMiaoSFM(a, b) + ")"); }

std::string TimeFlow::getTimeFlowDistanceSMF(double t) { return getSFM(getTimeFlowDistance(t)); }

// An hour between the two times gives "23:00:00"; a day or more gives "00:00:00".
std::string TimeFlow::getDateSFM(double a, double b) { return getSFM(kDay - std::abs(a - b)); }

std::string TimeFlow::getDateEnd24(double t) {
    const DateTime date = getTimeToDate(t);
    // The day after may be a 32nd, which localTime() rolls into the next month. Asking the
    // calendar instead of adding 24 hours keeps the result right on days when the clocks change.
    return getSFM(localTime(date.year, date.month, date.day + 1) - t);
}

std::string TimeFlow::getDateHours(double t, int hour) {
    const DateTime date = getTimeToDate(t);
    const double today = localTime(date.year, date.month, date.day, hour);
    // For hour 5, a time of 04:00 gives "01:00:00" and 05:00 exactly gives "00:00:00"; 06:00 aims
    // at tomorrow and normally gives "23:00:00".
    return getSFM((t <= today ? today : localTime(date.year, date.month, date.day + 1, hour)) - t);
}

double TimeFlow::getTimeFlowDistance(double t) { return getTimeFlow() - t; }

int TimeFlow::getTimeDistanceS(double a, double b) { return toInt((a - b) / kHour); }

int TimeFlow::getNextDate(double a, double b) { return toInt((a - b) / kDay); }

int TimeFlow::getSTimeFlow(double hours) { return toInt(hours * kHour); }

// With the offset at -8 this adds eight hours before dividing: 57600, which is 16:00 UTC, becomes
// 86400 and so day 1.
int TimeFlow::getTotalDays(const DateTime& date) { return toInt((date.time - shared().localTimeZone * kHour) / kDay); }

// Compares day numbers, not spans of 24 hours: 57540 and 57660 are two minutes apart but fall in
// days 0 and 1, so the answer is 1, where getNextDate() gives 0.
int TimeFlow::getDateDistance(double t1, double t2) {
    const auto dayOf = [](double t) -> double { return getTotalDays(getTimeToDate(t)); };
    return toInt(std::abs(dayOf(t1) - dayOf(t2)));
}

DateTime TimeFlow::getStringArrayDate(std::string_view text) { return midnightOf(text, 0); }

// The clock time is cut off at the first space, and a year of "20" counts from 2000, giving 2020.
DateTime TimeFlow::getString1(std::string_view text) { return midnightOf(text.substr(0, text.find(' ')), kCentury); }

bool TimeFlow::isDateSametDay(const DateTime& d1, const DateTime& d2) {
    return d1.year == d2.year && d1.month == d2.month && d1.day == d2.day;
}

// Both ends belong to the range.
bool TimeFlow::hasTimeRange(const DateTime& d, const DateTime& from, const DateTime& to) {
    return from.time <= d.time && d.time <= to.time;
}

bool TimeFlow::isHasDay(double t, const std::vector<int>& days) {
    return ArrayTool::hasID(days, getTimeToDate(t).weekday);
}

int TimeFlow::getPercentage() const { return toInt(time / timeMax * 100); }

// From 0 with a limit of 3 the calls answer false, false, true, and then the round begins again.
bool TimeFlow::isTimeMax() {
    if (++time < timeMax) return false;
    time = 0;
    return true;
}

}  // namespace framework
