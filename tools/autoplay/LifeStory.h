#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "life/records/Fwd.h"
#include "tools/autoplay/Player.h"

namespace framework {
class FieldTable;
}

namespace autoplay {

/// The years of a decade, by which a life's events are counted.
constexpr int kDecade = 10;
constexpr int kMonthsInAYear = 12;

/// What the report needs to know of one life. An age of 0 means "never".
struct LifeStory {
    using Counts = std::map<int, int>;

    /// How she stood on a round birthday.
    struct Standing {
        void savedFields(framework::FieldTable& field);

        double assets = 0;
        double salary = 0;
        double health = 0;
        double mood = 0;
    };

    /// Stories travel between processes in their saved form.
    void savedFields(framework::FieldTable& field);

    std::int64_t seed = 0;
    Strategy strategy = Strategy::Idle;
    int endAge = 0;
    /// The name of the event that ended it, or else the cause's text; empty when it never ended.
    std::string cause;
    /// What went wrong with the game itself, if anything.
    std::string fault;

    int firstWorkAge = 0;
    int firstHomeAge = 0;
    int highSocietyAge = 0;
    int weddingAge = 0;
    int divorces = 0;
    int children = 0;
    int months = 0;
    int monthsWithAnEvent = 0;
    std::map<int, Standing> standingAt;
    /// The number of different events, by the first age of each decade.
    Counts eventsInDecade;

    /// How often each row came up.
    Counts events;
    Counts messages;
    Counts activities;
    Counts friendsMet;
    Counts menMarried;
    Counts achievements;

    /// Her age in months (years times twelve, and the month less one) when each event was first seen.
    Counts firstMonths;
    /// The lines of the workbook's choosing that came back too soon, by "row<TAB>line": within two years of the last
    /// time, and in the same month.
    std::map<std::string, int> again;
    std::map<std::string, int> twice;
    /// And each time after the fourth in the life.
    std::map<std::string, int> often;

    /// The lines of her diary; the dates among them; and the dates with a man other than her husband while she was
    /// married, and with a former husband within a year of the divorce.
    int lines = 0;
    int dates = 0;
    int datesWithAnotherMan = 0;
    int datesWithAFormerHusband = 0;

    /// Each break of continuity, when the lives were checked for them: its kind, a tab, and where it was seen.
    std::vector<std::string> breaks;
};

}  // namespace autoplay
