/*
 * Checks the calendar texts, distances and countdowns against a fixed wall clock in a zone five
 * hours behind UTC. That zone separates the two notions of a day in TimeFlow: texts follow the
 * device, while day distances turn over at midnight in Beijing. The countdown is driven by hand
 * through its update calls and needs no clock.
 */
#include <cmath>
#include <ctime>

#include "framework/calendar/TimeCountdown.h"
#include "framework/calendar/TimeFlow.h"
#include "runtime/core/Scheduler.h"
#include "tests/support/FolderTest.h"

namespace framework {
namespace {

constexpr double kHour = 3600;

/// A device five hours behind UTC.
class CalendarTest : public support::RunTest {
protected:
    /// Tuesday 5 March 2024, 9:07:03 there.
    static constexpr double kMorning = 1709647623;

    // The variable must be set before tzset, which is what makes the C library read it. TearDown
    // repeats the pair, so that later tests do not inherit this zone.
    void SetUp() override {
        zone_.emplace("TZ", "WEST5");
        ::tzset();
        // The scheduler counts in milliseconds, TimeFlow in seconds.
        runtime::Scheduler::instance().setWallClock(kMorning * 1000);
    }
    void TearDown() override {
        zone_.reset();
        ::tzset();
    }

private:
    std::optional<support::ScopedVariable> zone_;
};

TEST_F(CalendarTest, TextsAreInTheDevicesZone) {
    EXPECT_EQ(TimeFlow::getMovieSystemNYRSFMString(), "2024年3月5日 9:7:3星期二");
    EXPECT_EQ(TimeFlow::getTimeFlowNYRSFMString(kMorning, 0), "2024年3月5日 9:7:3");
    EXPECT_EQ(TimeFlow::getTimeFlowNYRSFMString2(), "2024年3月5日 9时7分3秒");
    EXPECT_EQ(TimeFlow::getNYRString2(), "24-03-05");
    EXPECT_EQ(TimeFlow::getDateEnd24(kMorning), "14:52:57");

    // The time of day in the text is dropped: the result is local midnight, and 8 hours on is
    // 8:00:00. From there to 9:07:03 are the 01:07:03 expected below.
    const double eight = TimeFlow::getString1("24-03-05 04:03:17").time + 8 * kHour;
    EXPECT_EQ(TimeFlow::getMiaoSFM(eight, kMorning), "01:07:03");
    EXPECT_EQ(TimeFlow::getDateHours(eight, 8), "00:00:00");
    // One second past the hour, the wait is for the same hour of the next day.
    EXPECT_EQ(TimeFlow::getDateHours(eight + 1, 8), "23:59:59");
    EXPECT_TRUE(TimeFlow::isDateSametDay(TimeFlow::getStringArrayDate("2024-3-5"), TimeFlow::getSystemDate()));
}

TEST_F(CalendarTest, TheDayChangesAtMidnightInBeijing) {
    // Local midnight is 05:00 UTC, which is 13:00 in Beijing, so the day there ends 11 hours
    // later.
    const double midnight = TimeFlow::getStringArrayDate("2024-3-5").time + 11 * kHour;
    EXPECT_EQ(TimeFlow::getDateDistance(midnight + 30, midnight - 30), 1);
    EXPECT_EQ(TimeFlow::getDateDistance(midnight + 0.5 * kHour, midnight + 23.5 * kHour), 0);
    // A difference of -1.5 hours is cut towards zero, where rounding down would give -2.
    EXPECT_EQ(TimeFlow::getTimeDistanceS(0, 1.5 * kHour), -1);
}

TEST_F(CalendarTest, DistancesAndRanges) {
    EXPECT_EQ(TimeFlow::getSFMDistance(kMorning - 61), "00:01:01");
    EXPECT_EQ(TimeFlow::getDateSFM(kMorning + kHour, kMorning), "23:00:00");
    EXPECT_EQ(TimeFlow::getMiaoSFMColor(0, 5), "<font color='#00FF00'>00:00:05</font>");
    EXPECT_EQ(TimeFlow::getMiaoSFMColor(5, 5), "<font color='#FF0000'>00:00:00</font>");
    EXPECT_EQ(TimeFlow::getNextDate(0, 47 * kHour), -1);
    // Tuesday is day 2, counted from Sunday as 0.
    EXPECT_TRUE(TimeFlow::isHasDay(kMorning, {0, 2}));
    EXPECT_FALSE(TimeFlow::isHasDay(kMorning, {1, 3}));

    const DateTime now = TimeFlow::getSystemDate();
    // Both ends belong to the range.
    EXPECT_TRUE(TimeFlow::hasTimeRange(now, now, now));
    EXPECT_FALSE(TimeFlow::hasTimeRange(now, TimeFlow::getString1(), TimeFlow::getStringArrayDate("2024-3-5")));
}

TEST_F(CalendarTest, ADamagedTimeStillReads) {
    // C++ leaves the conversion of such values to an integer undefined, so they must be caught
    // before any calendar arithmetic.
    for (const double time : {std::nan(""), 1e300, -1e300}) {
        EXPECT_NE(TimeFlow::getTimeFlowNYRSFMString(time).find("星期"), std::string::npos);
        EXPECT_GT(TimeFlow::getDateDistance(time, kMorning), 0);
    }
}

TEST(TimeCountdown, CountsSecondsAndTicks) {
    // Hours run on past 24, since 360061 is 100 * 3600 + 61. getFM leaves the hours out.
    EXPECT_EQ(TimeCountdown::getSFM(360'061), "100:01:01");
    EXPECT_EQ(TimeCountdown::getFM(3661), "01:01");

    TimeCountdown hour(0, 0, 1);
    hour.upData();
    EXPECT_EQ(hour.sfm, "00:59:59");
    hour.addSecond(5);
    EXPECT_EQ(std::tie(hour.hour, hour.minute, hour.second), std::tuple(1, 0, 0));

    TimeCountdown last(1);
    last.upData();
    // Reaching zero is not yet the end. The update after it sets timeOver.
    EXPECT_FALSE(last.timeOver);
    last.upData();
    EXPECT_TRUE(last.timeOver);
    EXPECT_EQ(last.sfm, "00:00:00");

    EXPECT_FALSE(last.delMilliseconds());
    last.setMinute(2);
    EXPECT_TRUE(last.delMilliseconds());
    // One tick off 2 minutes leaves 1 minute, 59 seconds and 59 ticks, written together as 1, 59,
    // 59.
    EXPECT_EQ(last.getFMHMNumber(), 15959);

    TimeFlow counter(0, 2);
    for (const bool reached : {false, true, false, true}) EXPECT_EQ(counter.isTimeMax(), reached);
}

}  // namespace
}  // namespace framework
