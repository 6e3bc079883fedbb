#include "tools/autoplay/Report.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <ostream>

#include "life/records/CJParameter.h"
#include "life/records/EventParameter.h"
#include "life/records/FriendParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/MonthParameter.h"
#include "life/records/WrokParameter.h"
#include "tools/autoplay/Continuity.h"
#include "tools/autoplay/Lives.h"
#include "tools/autoplay/PlainText.h"
#include "tools/autoplay/Rows.h"

namespace autoplay {
namespace {

using namespace life;
using runtime::toText;
using Counts = LifeStory::Counts;
using Test = std::function<bool(const LifeStory&)>;

constexpr int kFirstFullDecade = 20;
constexpr int kLeastEventsInADecade = 15;
constexpr int kLatestEnd = 100;
/// "Usually", in percent.
constexpr double kUsually = 80;
constexpr std::size_t kMostListed = 12;
/// A row that comes up in no more than one life in this many is listed as seldom.
constexpr int kSeldom = 200;

/// A life that reaches this age is long: its lines are counted against coming back within two years.
constexpr int kLongLife = 60;
/// The most times that a long life may meet a line of the workbook's choosing again within two years of its last
/// showing, on average. A message draws a way of saying it that the diary has not said in two years, so a line comes
/// back that soon only from a pool too small for how often she meets it, or from two rows that say the same.
constexpr double kMostAgainWithinTwoYears = 3;
constexpr double kMostOftenInALife = 1;
/// The most times that a line may stand once more in the same month, in a life on average: none.
constexpr double kMostTwiceInAMonth = 0;
/// A scene of a range of ages that more than this share, in percent, of the lives that meet it meet first at one age
/// and month is a beat that every life meets alike. Of a few lives some share of one month by chance, so the share
/// counts only when even its lower bound, at kBeatConfidence standard errors, lies above it.
constexpr double kSameMonthShare = 40;
constexpr int kLeastLivesForABeat = 12;
constexpr double kBeatConfidence = 1.645;
/// Her age, as an attribute that conditions test.
constexpr int kAgeAttribute = 3;
/// Older than anyone lives: a scene whose conditions set no end to its ages runs to the end of her life.
constexpr int kBeyondEveryAge = 200;
/// Her first year on the island, whose scenes follow its fixed days by design.
constexpr int kFirstYearOnTheIsland = 18;
/// The most such beats past her first year.
constexpr int kMostSameMonthBeats = 0;
/// The most scenes of a range of ages, past her first year, that two lives meet first at the same age and month.
constexpr double kMostSharedScenes = 15;
constexpr std::size_t kMostEchoesListed = 25;
/// The most of a careful life's diary lines, in percent, that may be dates.
constexpr double kMostDatesShare = 10;

std::string rounded(double number) { return toText(runtime::toInt64(number + 0.5)); }
std::string tenths(double number) { return toText(static_cast<double>(runtime::toInt64(number * 10 + 0.5)) / 10); }

/// Some of the lives.
class Group {
public:
    Group(const std::vector<LifeStory>& stories, const Test& belongs) {
        for (const LifeStory& story : stories) {
            if (belongs(story)) lives.push_back(&story);
        }
    }

    double percent(const Test& holds) const {
        const auto count = std::count_if(lives.begin(), lives.end(), [&](const auto* life) { return holds(*life); });
        return lives.empty() ? 0 : 100.0 * static_cast<double>(count) / static_cast<double>(lives.size());
    }

    /// The measure of each life that has one, sorted.
    std::vector<double> sorted(const std::function<std::optional<double>(const LifeStory&)>& measure) const {
        std::vector<double> values;
        for (const LifeStory* life : lives) {
            if (const auto value = measure(*life)) values.push_back(*value);
        }
        std::sort(values.begin(), values.end());
        return values;
    }

    /// For each row, the number of lives in which it came up.
    Counts reach(Counts LifeStory::*rows) const {
        Counts lifeCounts;
        for (const LifeStory* life : lives) {
            for (const auto& [id, times] : life->*rows) lifeCounts[id] += times > 0 ? 1 : 0;
        }
        return lifeCounts;
    }

    std::vector<const LifeStory*> lives;
};

double quantile(const std::vector<double>& sorted, double share) {
    return sorted[static_cast<std::size_t>(runtime::toInt(share * static_cast<double>(sorted.size() - 1)))];
}

/// "10th percentile/median/90th percentile", in units of `unit`.
std::string spread(const std::vector<double>& sorted, double unit = 1) {
    if (sorted.empty()) return "-";
    return rounded(quantile(sorted, 0.1) / unit) + "/" + rounded(quantile(sorted, 0.5) / unit) + "/" +
           rounded(quantile(sorted, 0.9) / unit);
}

/// How many lives got there, and at what ages.
std::string milestone(const Group& group, int LifeStory::*age) {
    const auto ages =
        group.sorted([age](const auto& life) { return life.*age ? std::optional(life.*age) : std::nullopt; });
    return rounded(group.percent([age](const auto& life) { return life.*age != 0; })) + "% at " + spread(ages);
}

void writeStandings(std::ostream& out, const Group& group) {
    using Standing = LifeStory::Standing;
    out << "  age  lives  assets (10,000s)     salary (1,000s)  health        mood\n" << std::left;
    for (const int age : {20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90}) {
        const auto all = [&](double Standing::*figure) {
            return group.sorted([&](const LifeStory& life) -> std::optional<double> {
                const auto standing = life.standingAt.find(age);
                return standing == life.standingAt.end() ? std::nullopt : std::optional(standing->second.*figure);
            });
        };
        if (all(&Standing::assets).empty()) return;
        out << "  " << std::setw(5) << age << std::setw(7) << all(&Standing::assets).size() << std::setw(21)
            << spread(all(&Standing::assets), 10000) << std::setw(17) << spread(all(&Standing::salary), 1000)
            << std::setw(14) << spread(all(&Standing::health)) << spread(all(&Standing::mood)) << "\n";
    }
}

void writeStrategy(std::ostream& out, Strategy strategy, const Group& group) {
    out << "\n== " << nameOf(strategy) << ", " << group.lives.size() << " lives\n"
        << "  ends at " << spread(group.sorted([](const auto& life) { return life.endAge; })) << "; work "
        << milestone(group, &LifeStory::firstWorkAge) << "; home " << milestone(group, &LifeStory::firstHomeAge)
        << "; ten million " << milestone(group, &LifeStory::highSocietyAge) << "\n  married "
        << milestone(group, &LifeStory::weddingAge) << "; divorced "
        << rounded(group.percent([](const auto& life) { return life.divorces > 0; })) << "%; with children "
        << rounded(group.percent([](const auto& life) { return life.children > 0; })) << "%; months with an event "
        << spread(group.sorted([](const auto& life) { return 100.0 * life.monthsWithAnEvent / life.months; })) << "%\n";

    std::map<std::string, int> causes;
    for (const LifeStory* life : group.lives) ++causes[life->cause.empty() ? "(none)" : plainText(life->cause)];
    for (const auto& [cause, count] : causes) out << "  " << count << " x " << cause << "\n";
    writeStandings(out, group);
}

/// Lists the rows that no life reached, then those that few did. Gives the share reached, in percent.
template <class Record>
double writeReach(std::ostream& out, const char* what, const IdList& rows, const Counts& lifeCounts, int few) {
    std::string never, seldom;
    int reached = 0;
    for (const int id : rows) {
        const int lives = countOf(lifeCounts, id);
        const std::string name = " " + toText(id) + ":" + Record(id).getName1();
        reached += lives > 0 ? 1 : 0;
        if (lives == 0) never += name;
        if (lives > 0 && lives <= few) seldom += name + "(" + toText(lives) + ")";
    }
    out << "  " << what << ": " << reached << " of " << rows.size() << "\n";
    if (!never.empty()) out << "    never:" << never << "\n";
    if (!seldom.empty()) out << "    seldom (lives):" << seldom << "\n";
    return rows.empty() ? 100 : 100.0 * reached / static_cast<double>(rows.size());
}

template <class Record>
void writeRepeats(std::ostream& out, const char* what, const Group& group, Counts LifeStory::*rows) {
    std::map<int, double> perLife;
    for (const LifeStory* life : group.lives) {
        for (const auto& [id, times] : life->*rows) perLife[id] += times / static_cast<double>(group.lives.size());
    }
    std::vector<std::pair<int, double>> ranked(perLife.begin(), perLife.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    ranked.resize(std::min(ranked.size(), kMostListed));
    out << "  " << what << ":";
    for (const auto& [id, times] : ranked)
        out << " " << id << ":" << Record(id).getName1() << "(" << rounded(times) << ")";
    out << "\n";
}

/// Gives the fewest different events of any decade that was lived in full.
double writeDecades(std::ostream& out, const Group& careful) {
    double fewest = careful.lives.empty() ? 0 : 1e9;
    out << "\n== different events in each full decade of a careful life\n";
    for (int decade = kFirstFullDecade; decade < kBeyondEveryAge; decade += kDecade) {
        const auto counts = careful.sorted([decade](const LifeStory& life) {
            return life.endAge >= decade + kDecade ? std::optional(countOf(life.eventsInDecade, decade)) : std::nullopt;
        });
        if (counts.empty()) break;
        out << "  " << decade << "s: " << spread(counts) << ", fewest " << counts.front() << "\n";
        fewest = std::min(fewest, counts.front());
    }
    return fewest;
}

/// The balance goals as they are measured, each met or missed.
class Goals {
public:
    void add(const std::string& goal, double measure, bool met) {
        lines_ += (met ? "  ok    " : "  MISS  ") + goal + ": " + tenths(measure) + "\n";
        allMet_ = allMet_ && met;
    }
    void atLeast(const std::string& goal, double measure, double least) {
        add(goal + " (at least " + toText(least) + ")", measure, measure >= least);
    }
    void atMost(const std::string& goal, double measure, double most) {
        add(goal + " (at most " + toText(most) + ")", measure, measure <= most);
    }

    bool write(std::ostream& out) const {
        out << "\n== goals\n" << lines_;
        return allMet_;
    }

private:
    std::string lines_;
    bool allMet_ = true;
};

void measureReach(std::ostream& out, const Group& all, Goals& goals) {
    const int few = static_cast<int>(all.lives.size()) / kSeldom;
    const auto named = [](const ParameterSheet& row) { return !row.getName1().empty(); };
    const auto ofType = [](int type) {
        return rowsWhere<WrokParameter>([type](const auto& row) { return row.isType(type); });
    };
    const auto everyOne = [&]<class Record>(Record, const char* what, const IdList& rows, Counts LifeStory::*counts) {
        goals.atLeast(std::string("% of ") + what, writeReach<Record>(out, what, rows, all.reach(counts), few), 100);
    };

    out << "\n== reached in some life\n";
    everyOne(FriendParameter(), "friends met", rowsWhere<FriendParameter>(std::mem_fn(&FriendParameter::isFriend)),
             &LifeStory::friendsMet);
    everyOne(FriendParameter(), "men married", rowsWhere<FriendParameter>(std::mem_fn(&FriendParameter::isBoyFriend)),
             &LifeStory::menMarried);
    everyOne(WrokParameter(), "jobs held", ofType(ActivityType::Job), &LifeStory::activities);
    everyOne(WrokParameter(), "businesses run", ofType(ActivityType::Business), &LifeStory::activities);
    everyOne(CJParameter(), "achievements reached", rowsWhere<CJParameter>(named), &LifeStory::achievements);

    const IdList events = rowsWhere<EventParameter>([](const auto& row) { return row.getType() != 0; });
    goals.atLeast("% of events fired",
                  writeReach<EventParameter>(out, "events", events, all.reach(&LifeStory::events), few), 95);
    const IdList activities =
        rowsWhere<WrokParameter>([&](const auto& row) { return named(row) && !row.isType(ActivityType::SubMenu); });
    writeReach<WrokParameter>(out, "activities", activities, all.reach(&LifeStory::activities), 0);
    const IdList messages = rowsWhere<MessageParameter>([](const auto& row) { return row.isSheet(MessageCol::Text); });
    writeReach<MessageParameter>(out, "messages", messages, all.reach(&LifeStory::messages), 0);
}

void measureLives(const std::vector<LifeStory>& stories, const Group& careful, Goals& goals) {
    const auto by = [](int LifeStory::*age, int latest) {
        return [=](const LifeStory& life) { return life.*age != 0 && life.*age <= latest; };
    };
    goals.atLeast("% of careful lives ending at 75 to 95",
                  careful.percent([](const auto& life) { return life.endAge >= 75 && life.endAge <= 95; }), kUsually);
    goals.atLeast("% of careful lives with work by 25", careful.percent(by(&LifeStory::firstWorkAge, 25)), kUsually);
    goals.atLeast("% of careful lives owning a home by 40", careful.percent(by(&LifeStory::firstHomeAge, 40)),
                  kUsually);

    const Group idle(stories, [](const auto& life) { return life.strategy == Strategy::Idle; });
    goals.atLeast("% of idle lives ending before 50", idle.percent(by(&LifeStory::endAge, 49)), 100);
    const Group ambitious(stories, [](const auto& life) { return isAmbitious(life.strategy); });
    const double risen = ambitious.percent(by(&LifeStory::highSocietyAge, 54));
    goals.add("% of ambitious lives with ten million before 55 (20 to 60)", risen, risen >= 20 && risen <= 60);

    const Group all(stories, [](const auto&) { return true; });
    goals.atLeast("% of all lives ending by 100", all.percent(by(&LifeStory::endAge, kLatestEnd)), 100);
    goals.atLeast("% of all lives without a fault", all.percent([](const auto& life) { return life.fault.empty(); }),
                  100);
}

/// "05-events 55" for "e55".
std::string rowName(const std::string& row) {
    return std::string(row[0] == 'e' ? "05-events " : "06-messages ") + row.substr(1);
}

/// Lists the lines that came back most, with their rows, and gives the times that they did in all the lives.
int writeEchoes(std::ostream& out, const char* what, const Group& group,
                std::map<std::string, int> LifeStory::*echoes) {
    std::map<std::string, int> times;
    int all = 0;
    for (const LifeStory* life : group.lives) {
        for (const auto& [line, count] : life->*echoes) {
            times[line] += count;
            all += count;
        }
    }
    std::vector<std::pair<std::string, int>> ranked(times.begin(), times.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    ranked.resize(std::min(ranked.size(), kMostEchoesListed));
    out << "  " << what << ", " << all << " times in " << group.lives.size() << " lives; the lines that do it most:\n";
    for (const auto& [line, count] : ranked) {
        const std::size_t tab = line.find('\t');
        out << "  " << std::right << std::setw(6) << count << "  " << rowName(line.substr(0, tab)) << ": "
            << line.substr(tab + 1) << "\n";
    }
    return all;
}

}  // namespace

// A reader sees a scene come at one age and month in life after life wherever its years stand: in the ages column, in
// its conditions on her age, or in a fixed day that no moment of a life explains.
bool isRangeScene(const EventParameter& event) {
    const int type = event.getType();
    const bool monthsRun = type == EventType::Monthly || type == EventType::Repeatable;
    if (!monthsRun && type != EventType::Yearly && type != EventType::Fallback && type != EventType::Boyfriend) {
        return false;
    }
    if (event.isOverType()) return false;
    if (const ContinuityRules* rules = ContinuityRules::current(); rules && rules->moments.contains({'e', event.id})) {
        return false;
    }
    const int trigger = event.getSheetInt(EventCol::Trigger);
    if (monthsRun && trigger != RunType::Month && trigger != RunType::Characters) return false;
    const int month = type == EventType::Yearly ? 1 : event.getSheetInt(EventCol::Month);
    if (monthsRun && (month == EventMonth::ExactDate || month == EventMonth::ExactDateInMonthsRun)) return true;
    if (month < 1 || month > kMonthsInAYear) return false;
    Range ages{0, kBeyondEveryAge};
    if (monthsRun || type == EventType::Boyfriend) ages = event.getRange(EventCol::Ages);
    for (const DataA& item : event.getDataA(EventCol::Conditions)) {
        if (item.id != kAgeAttribute || item.isBlank() || item.isAlternative()) continue;
        const int value = static_cast<int>(std::ceil(item.value));
        if (item.type == DataA::MIX) {
            ages.high = std::min(ages.high, value - 1);
        } else if (item.type == DataA::SAME) {
            ages = {std::max(ages.low, value), std::min(ages.high, value)};
        } else if (item.type.empty() || item.type == DataA::MAX || item.type == DataA::HD) {
            ages.low = std::max(ages.low, value);
        }
    }
    // A scene of her first year whose draw runs on into the next is of her first year.
    return ages.low < ages.high && ages.low != kFirstYearOnTheIsland;
}

namespace {

/// For each scene of a range of ages, the lives that first met it at each age and month. Rows that tell one scene in
/// the same words, in different months, are one scene to a reader: it counts under the first of them.
std::map<int, std::map<int, int>> firstMeetings(const Group& all) {
    std::map<std::string, int> firstRowOfText;
    std::map<int, int> sceneOf;
    std::map<int, std::map<int, int>> meetings;
    for (const LifeStory* life : all.lives) {
        std::map<int, int> firsts;
        for (const auto& [id, month] : life->firstMonths) {
            if (month / kMonthsInAYear <= kFirstYearOnTheIsland) continue;
            auto known = sceneOf.find(id);
            if (known == sceneOf.end()) {
                const EventParameter event(id);
                const std::string& body = event.getSheetString(EventCol::Body);
                const std::string words = body.empty() ? "#" + std::to_string(id) : body;
                const int scene = isRangeScene(event) ? firstRowOfText.try_emplace(words, id).first->second : 0;
                known = sceneOf.emplace(id, scene).first;
            }
            if (known->second == 0) continue;
            const auto [at, added] = firsts.try_emplace(known->second, month);
            if (!added) at->second = std::min(at->second, month);
        }
        for (const auto& [scene, month] : firsts) ++meetings[scene][month];
    }
    return meetings;
}

/// The lower bound of the share of `lives` in `of` that a sample shows, with `z` standard errors (Wilson's interval).
double leastShare(int lives, int of, double z) {
    const double share = static_cast<double>(lives) / of;
    const double spread = z * z / of;
    const double centre = share + spread / 2;
    const double margin = z * std::sqrt(share * (1 - share) / of + spread / (4 * of));
    return (centre - margin) / (1 + spread);
}

/// Lists the scenes of a range of ages past her first year that most of the lives that meet them first meet at one
/// age and month, and gives their number.
int writeSameMonthBeats(std::ostream& out, const std::map<int, std::map<int, int>>& meetings) {
    out << "\n== scenes met first at one age and month by more than " << kSameMonthShare
        << "% of the lives that meet them (at least " << kLeastLivesForABeat << ", beyond the chance of so few)\n";
    int beats = 0;
    for (const auto& [id, byMonth] : meetings) {
        int seen = 0;
        for (const auto& [month, lives] : byMonth) seen += lives;
        if (seen < kLeastLivesForABeat) continue;
        const auto most = std::max_element(byMonth.begin(), byMonth.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        if (100.0 * leastShare(most->second, seen, kBeatConfidence) <= kSameMonthShare) continue;
        ++beats;
        out << "  05-events " << id << " [" << most->first / kMonthsInAYear << "岁" << most->first % kMonthsInAYear + 1
            << "月] in " << most->second << " of " << seen << " lives: " << EventParameter(id).getName1() << "\n";
    }
    return beats;
}

/// How many of those scenes two lives meet first at the same age and month, on average over every pair of lives.
double sharedSameMonthScenes(const std::map<int, std::map<int, int>>& meetings, std::size_t lives) {
    if (lives < 2) return 0;
    double pairs = 0;
    for (const auto& [id, byMonth] : meetings) {
        for (const auto& [month, count] : byMonth) pairs += count * (count - 1.0) / 2;
    }
    return pairs / (static_cast<double>(lives) * static_cast<double>(lives - 1) / 2);
}

void measureEchoes(std::ostream& out, const std::vector<LifeStory>& stories, Goals& goals) {
    const Group all(stories, [](const auto&) { return true; });
    const Group long_(stories, [](const auto& life) { return life.endAge >= kLongLife; });
    out << "\n== lines said again\n";
    const int again = writeEchoes(out, "again within two years in a life that reaches 60", long_, &LifeStory::again);
    const int twice = writeEchoes(out, "twice in one month", all, &LifeStory::twice);
    const int often = writeEchoes(out, "more than four times in a life that reaches 60", long_, &LifeStory::often);
    const auto mean = [](int times, const Group& group) {
        return group.lives.empty() ? 0.0 : times / static_cast<double>(group.lives.size());
    };
    goals.atMost("lines again within two years, in a life that reaches 60", mean(again, long_),
                 kMostAgainWithinTwoYears);
    goals.atMost("lines twice in one month, in a life", mean(twice, all), kMostTwiceInAMonth);
    goals.atMost("lines more than four times in a life that reaches 60, each time after the fourth", mean(often, long_),
                 kMostOftenInALife);
    const auto meetings = firstMeetings(all);
    goals.atMost("scenes past 18 that most of their lives meet first at one age and month",
                 writeSameMonthBeats(out, meetings), kMostSameMonthBeats);
    goals.atMost("scenes that two lives meet first at the same age and month, on average",
                 sharedSameMonthScenes(meetings, all.lives.size()), kMostSharedScenes);
}

/// A careful woman dates as a person courts and keeps up her friends, and no other man than her husband while she is
/// married, nor her former husband in the year after the divorce.
void measureDates(std::ostream& out, const Group& careful, Goals& goals) {
    const auto shares = careful.sorted([](const LifeStory& life) {
        return life.lines > 0 ? std::optional(100.0 * life.dates / life.lines) : std::nullopt;
    });
    int wronged = 0;
    int former = 0;
    for (const LifeStory* life : careful.lives) {
        wronged += life->datesWithAnotherMan;
        former += life->datesWithAFormerHusband;
    }
    out << "\n== dates in a careful life\n  % of the diary's lines: " << spread(shares) << "\n";
    const auto share = [](const LifeStory* life) { return life->lines > 0 ? 1.0 * life->dates / life->lines : 0; };
    const auto most = std::max_element(careful.lives.begin(), careful.lives.end(),
                                       [&](const auto* a, const auto* b) { return share(a) < share(b); });
    if (most != careful.lives.end()) {
        out << "  the most: --strategy " << nameOf((*most)->strategy) << " --seed " << (*most)->seed << ", "
            << (*most)->dates << " of " << (*most)->lines << " lines, to the age of " << (*most)->endAge << "\n";
    }
    goals.atMost("% of a careful life's lines that are dates, in the life with most",
                 shares.empty() ? 0 : shares.back(), kMostDatesShare);
    goals.atMost("dates of careful lives with a man other than her husband while married", wronged, 0);
    goals.atMost("dates of careful lives with a former husband within a year of the divorce", former, 0);
}

}  // namespace

bool writeReport(std::ostream& out, const std::vector<LifeStory>& stories) {
    out << stories.size() << " lives. Three figures are the 10th percentile, the median and the 90th.\n";
    for (const std::string_view name : kStrategyNames) {
        const Strategy strategy = *strategyNamed(name);
        const Group group(stories, [strategy](const auto& life) { return life.strategy == strategy; });
        if (!group.lives.empty()) writeStrategy(out, strategy, group);
    }

    Goals goals;
    const Group careful(stories, [](const auto& life) { return isCareful(life.strategy); });
    measureLives(stories, careful, goals);
    goals.atLeast("fewest different events in a decade", writeDecades(out, careful), kLeastEventsInADecade);
    measureReach(out, Group(stories, [](const auto&) { return true; }), goals);

    out << "\n== most repeated (times in a careful life)\n";
    writeRepeats<EventParameter>(out, "events", careful, &LifeStory::events);
    writeRepeats<MessageParameter>(out, "messages", careful, &LifeStory::messages);
    writeRepeats<WrokParameter>(out, "activities", careful, &LifeStory::activities);

    measureEchoes(out, stories, goals);
    measureDates(out, careful, goals);

    for (const LifeStory& life : stories) {
        if (life.fault.empty()) continue;
        out << "FAULT --strategy " << nameOf(life.strategy) << " --seed " << life.seed << ": " << life.fault << "\n";
    }
    return goals.write(out);
}

bool writeContinuity(std::ostream& out, const std::vector<LifeStory>& stories) {
    std::map<std::string, int> counts;
    for (const std::string& kind : breakKinds()) counts[kind] = 0;
    for (const LifeStory& life : stories) {
        for (const std::string& line : life.breaks) ++counts[line.substr(0, line.find('\t'))];
    }
    out << "\n== continuity (breaks in " << stories.size() << " lives)\n";
    for (const std::string& kind : breakKinds()) out << std::setw(6) << counts[kind] << "  " << kind << "\n";
    bool clean = true;
    for (const LifeStory& life : stories) {
        for (const std::string& line : life.breaks) {
            const std::size_t tab = line.find('\t');
            out << "BREAK " << line.substr(0, tab) << " --strategy " << nameOf(life.strategy) << " --seed " << life.seed
                << ": " << line.substr(tab + 1) << "\n";
            clean = false;
        }
    }
    out << (clean ? "ok" : "MISS") << "  no break of continuity\n";
    return clean;
}

}  // namespace autoplay
