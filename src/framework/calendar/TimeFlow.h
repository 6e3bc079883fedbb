#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/RunScope.h"

namespace framework {

/// The Chinese numerals and weekday names.
struct StringConfig {
    static constexpr std::array DAXIE_NUMBER{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    /// From Sunday on.
    static constexpr std::array DAY_CN{"星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
};

/// A moment, and how it reads in the device's time zone.
struct DateTime {
    /// Seconds since the epoch.
    double time = 0;
    int year = 0;
    /// 1 to 12.
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// Sunday is 0.
    int weekday = 0;
};

/// The wall clock and its texts. Times are seconds since the epoch; texts are in the device's zone, day numbers in
/// UTC+8. In the names, N, Y and R are year, month and day, and S, F and M are hours, minutes and seconds.
/// An object of the class is a small counter.
class TimeFlow {
public:
    /// The values that the static operations share.
    struct Shared {
        /// The time that getTimeFlowNYRSFMString1() shows.
        double timeFlow = 0;
        /// UTC minus the zone of the day numbers, in hours.
        int localTimeZone = -8;
    };
    static Shared& shared() { return runtime::runLong<Shared>(); }

    static double getTimeFlow();
    static int getHours();
    static DateTime getSystemDate();
    static DateTime getTimeToDate(double t);

    /// "2024年5月1日 9:7:3", with the weekday straight after it in mode 1.
    static std::string getTimeFlowNYRSFMString(double t, int mode = 1);
    static std::string getTimeFlowNYRSFMString1(int mode = 1);
    static std::string getMovieSystemNYRSFMString();
    /// Now, as "2024年5月1日 9时7分3秒".
    static std::string getTimeFlowNYRSFMString2();
    static std::string getNYRString();
    /// Today, as "24-05-01".
    static std::string getNYRString2();
    static std::string getSFMString();

    /// A duration as "01:01:01".
    static std::string getSFM(double seconds);
    static std::string getMiaoSFM(double a, double b);
    static std::string getFM(double a, double b);
    /// Green when `b` is later than `a`, else red.
    static std::string getMiaoSFMColor(double a, double b);
    static std::string getTimeString(double a, double b);
    static std::string getTimeFlowDistanceSMF(double t);
    static std::string getSFMDistance(double t) { return getTimeFlowDistanceSMF(t); }
    /// What is left of a day after the time between `a` and `b`.
    static std::string getDateSFM(double a, double b);
    /// The time from `t` to the next midnight.
    static std::string getDateEnd24(double t);
    /// The time from `t` until it is next `hour` o'clock.
    static std::string getDateHours(double t, int hour);

    static double getTimeFlowDistance(double t);
    static double getServerTimeFlowDistance(double a, double b) { return a - b; }
    /// Whole hours in a - b.
    static int getTimeDistanceS(double a, double b);
    /// Whole days in a - b.
    static int getNextDate(double a, double b);
    /// Hours as seconds.
    static int getSTimeFlow(double hours);
    static int getStoM(double hours) { return getSTimeFlow(hours); }
    static int getTotalDays(const DateTime& date);
    /// How many day numbers lie between two times.
    static int getDateDistance(double t1, double t2);

    /// Midnight of "2020-10-15".
    static DateTime getStringArrayDate(std::string_view text);
    /// Midnight of the day of "20-10-15 04:03:17".
    static DateTime getString1(std::string_view text = "20-10-15 04:03:17");
    static bool isDateSametDay(const DateTime& d1, const DateTime& d2);
    static bool hasTimeRange(const DateTime& d, const DateTime& from, const DateTime& to);
    /// True when the weekday of `t` is in the list.
    static bool isHasDay(double t, const std::vector<int>& days);

    TimeFlow(double start, double limit) : time(start), timeMax(limit) {}
    int getPercentage() const;
    /// Counts one; on reaching `timeMax` it starts again and answers true.
    bool isTimeMax();

    double time;
    double timeMax;
};

}  // namespace framework
