#pragma once

#include <string>

namespace runtime {
class Sprite;
}

namespace framework {

/// "07" for 7; numbers from 10 on are written plainly.
std::string twoDigits(int number);

/// A clock that counts up or down in seconds, or down in ticks of a sixtieth of a second, and the texts of durations.
class TimeCountdown {
public:
    /// "01:01:01"; a negative duration is shown as none.
    static std::string getSFM(int seconds);
    /// "01:01", the hours dropped.
    static std::string getFM(int seconds);
    /// Today, as "2024年5月1日".
    static std::string getDateString();

    explicit TimeCountdown(int seconds = 0, int minutes = 0, int hours = 0, int ticks = 0)
        : hour(hours), minute(minutes), second(seconds), milliseconds(ticks) {}

    /// Starts the countdown of ticks.
    void setMinute(int minutes = 10);
    /// Takes one tick off; false when none was left.
    bool delMilliseconds();
    /// The share of the ticks that is left.
    double getMillisecondsRate() const { return static_cast<double>(milliseconds) / millisecondsMax; }
    /// The ticks as "minutes:seconds:ticks", as "seconds:ticks", and as the first read without its colons.
    std::string getFMHMString2() const;
    std::string getMHMString2() const;
    int getFMHMNumber() const;
    /// Shows the minutes, seconds and ticks of the tick count in the clip's digit containers "s", "f" and "m".
    void setTimeSFMSM(runtime::Sprite& clip) const;
    /// The same for the hours, minutes and seconds of `second`.
    void setTimeSFM(runtime::Sprite& clip) const;
    std::string getSFM() const { return getSFM(second); }
    /// `minute`, `second` and the whole tick count.
    std::string getFMHMString() const;

    /// Counts one second down and refreshes the texts.
    void upData();
    void addSecond(int n = 1);
    void addMinute();
    void addHour() { ++hour; }
    /// One more second, with no carry.
    void outflow() { ++second; }

    int hour;
    int minute;
    int second;
    /// The seconds that addSecond() has added.
    int secondTotal = 0;
    /// Ticks, despite the name.
    int milliseconds;
    int millisecondsMax = 0;
    std::string hourStr;
    std::string minuteStr;
    std::string secondStr;
    std::string fm;
    std::string sfm;
    bool timeOver = false;
};

}  // namespace framework
