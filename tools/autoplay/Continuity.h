#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace autoplay {

/// A row of the events ('e') or the messages ('m') sheet; or 's' 1, the month in which she could first join high
/// society.
struct RowRef {
    char sheet = 'e';
    int row = 0;

    bool operator==(const RowRef&) const = default;
    bool operator<(const RowRef& other) const { return sheet != other.sheet ? sheet < other.sheet : row < other.row; }
};

/// Something of her life that a reader sees: a line of the diary, a scene or a message box.
struct Seen {
    int months = 0;
    int year = 0;
    int month = 0;
    RowRef source;
    std::string text;
    bool diary = false;
};

/// What the life showed besides its diary, as the biographer saw it.
struct Chronicle {
    std::vector<Seen> shown;
    /// The month in which each friend was first seen dead.
    std::map<int, int> deaths;
    /// The months in which a marriage ended, by death or divorce.
    std::vector<int> marriageEnds;
};

/// How the writing keeps track of her life, read from the continuity file beside the sheets. Nothing of it is in the
/// game: it tells the check which rows follow or recall which, which words belong to which months, which
/// rows may name the dead, and which lines may be said only once.
class ContinuityRules {
public:
    /// A row, or any line that contains a text.
    struct Cause {
        std::optional<RowRef> row;
        std::string text;
    };
    struct Link {
        RowRef effect;
        std::vector<Cause> causes;
    };
    struct Season {
        std::string word;
        std::set<int> months;
        std::set<RowRef> except;
    };

    /// Throws on a line it cannot read.
    static ContinuityRules parse(const std::string& text);

    /// The rules that lives are checked against; none until they are set.
    static const ContinuityRules* current();
    static void setCurrent(std::optional<ContinuityRules> rules);

    std::set<RowRef> memories;
    std::set<RowRef> fixed;
    std::set<RowRef> proposals;
    std::vector<Link> follows;
    std::vector<Link> recalls;
    std::vector<Season> seasons;
    std::vector<std::string> firstTimes;
    std::vector<std::string> summaryNever;
    /// Other names by which a friend's full name is known.
    std::map<std::string, std::vector<std::string>> aliases;
};

/// The end of a life as the summary check needs it.
struct LifeEnd {
    std::string summary;
    bool retired = false;
    bool hasJob = false;
};

/// Months within which a scene must follow its cause.
constexpr int kMostMonthsToFollow = 12;
/// Months after the end of a marriage in which nobody proposes.
constexpr int kMonthsOfMourning = 24;
/// The most times that a line of the workbook's choosing may come back, word for word, in one life.
constexpr int kMostRepeats = 20;

/// Each break of continuity in one life, as "kind<TAB>where: line". `diary` holds the diary's lines in their order;
/// `friends` the names of the friends who died, by role.
std::vector<std::string> findBreaks(const ContinuityRules& rules, const Chronicle& chronicle,
                                    const std::vector<Seen>& diary, const std::map<int, std::string>& friends,
                                    const LifeEnd& end);

/// The kinds of break, in the order in which the report lists them.
const std::vector<std::string>& breakKinds();

}  // namespace autoplay
