#pragma once

#include <functional>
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

/// Where her life stood at a moment.
struct State {
    int age = 0;
    /// Employed now, and not retired.
    bool job = false;
    /// Employed or in business, now or at some time before.
    bool worked = false;
    /// A husband alive.
    bool married = false;
    /// A living child.
    bool children = false;
    /// How many children of hers are living.
    int childCount = 0;
    /// A living child of hers is not yet two.
    bool baby = false;
    /// A home of her own.
    bool home = false;
    /// Where she lives: "none", "dorm", "rented", "flat" (a flat of her own) or "house" (a house of her own).
    std::string dwelling = "none";
    /// Her own business now, and not retired.
    bool business = false;
    bool retired = false;
    /// Her savings.
    double savings = 0;
    /// The attributes that the rules ask about, by id.
    std::map<int, double> attributes;
    /// The names of her living husbands.
    std::set<std::string> husbands;
    /// Her last marriage ended by his death, or by a divorce, and she has not married again.
    bool widowed = false;
    bool divorced = false;
    /// The names of the men who were once her husband and are not now, living or dead.
    std::set<std::string> formers;
};

/// Something of her life that a reader sees: a line of the diary, a scene or a message box.
struct Seen {
    int months = 0;
    int year = 0;
    int month = 0;
    RowRef source;
    std::string text;
    bool diary = false;
    /// The line without the awards written after it; empty when it has none.
    std::string body;
    /// When it was written or shown, counted over the whole life; what came first has the smaller number.
    int order = 0;
    /// Her life at that moment.
    State state;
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
    /// A state that she must be in when the rows, or the lines that contain the texts, are seen.
    struct Need {
        std::string name;
        std::set<RowRef> rows;
        std::vector<std::string> texts;
        bool holds(const State& state) const;
        bool isOf(const Seen& seen) const;
        /// Whenever this need holds, so does the other.
        bool implies(const Need& other) const;

        enum class Of {
            Job,
            Worked,
            Married,
            Children,
            Baby,
            Home,
            Business,
            Retired,
            Widowed,
            Divorced,
            Age,
            Savings,
            ChildCount,
            Attribute,
            Husband,
            Former,
            Dwelling
        };
        Of of = Of::Job;
        bool wanted = true;
        /// The range of an age, of savings, of her living children or of an attribute.
        double low = 0;
        double high = 0;
        int attribute = 0;
        /// The friend's full name; for a former husband, none stands for any of them.
        std::string husband;
        /// The kinds of dwelling of which she lives in one.
        std::set<std::string> dwellings;
    };

    /// Words that tell of a state of her life: a line that holds one of them comes from a row that declares a need of
    /// that state (or a stricter one), except in the rows listed, where the word means something else.
    struct StateWords {
        Need state;
        std::vector<std::string> words;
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
    /// Scenes that belong to a moment of a life by nature, a birthday, a round year or a day of the school's calendar,
    /// and so come at the same age and month in every life.
    std::set<RowRef> moments;
    std::vector<Link> follows;
    std::vector<Link> recalls;
    std::vector<Link> afters;
    std::set<RowRef> once;
    /// The rows that tell how she came to have nowhere to live, when she loses a rented room or a home.
    std::set<RowRef> unhoused;
    std::vector<Need> needs;
    std::vector<StateWords> stateWords;
    std::vector<Season> seasons;
    std::vector<std::string> firstTimes;
    std::vector<std::string> summaryNever;
    /// Each entry is a figure of which the summary must show one, by their placeholder words.
    std::vector<std::vector<std::string>> summaryTells;
    /// Words of the game's screens and rules, which the diary never uses.
    std::vector<std::string> gameWords;
    /// Names of buttons and screens beside those of the sheets.
    std::set<std::string> screens;
    /// Other names by which a friend's full name is known.
    std::map<std::string, std::vector<std::string>> aliases;
    /// The attributes that needs ask about.
    std::set<int> attributes;
    /// The homes of the activities sheet that are houses; every other home is a flat.
    std::set<int> houses;
    /// Rows of the messages sheet whose every variant holds one of the words: the diary shows no activity's title,
    /// so the line itself tells what she did or where.
    struct Tells {
        std::set<RowRef> rows;
        std::vector<std::string> words;
    };
    std::vector<Tells> tells;
};

/// The end of a life as the summary check needs it.
struct LifeEnd {
    std::string summary;
    bool retired = false;
    bool hasJob = false;
    /// The summary's lines before their figures are filled in; empty for a life too short to sum up.
    std::string unfilled;
};

/// What the game's own screens call things, read from the sheets: the names of menus, activities and the like, which
/// the diary may not put in 「」, and the names of what the shop sells, which it may not use at all.
struct ScreenWords {
    std::set<std::string> named;
    std::vector<std::string> products;
};

/// Months within which a scene must follow its cause.
constexpr int kMostMonthsToFollow = 12;
/// Months after the end of a marriage in which nobody proposes.
constexpr int kMonthsOfMourning = 24;
/// Months after a proposal in which nobody else proposes.
constexpr int kMonthsBetweenProposals = 12;
/// The most times that a line of the workbook's choosing may come back, word for word, in one life.
constexpr int kMostRepeats = 20;
/// A line met again within this many months of its last showing is said again too soon.
constexpr int kMonthsToBeMetAgain = 24;
/// The times a line may stand in one life before a reader of the whole life feels it come back.
constexpr int kMostTimesInALife = 4;

/// Lines of the workbook's choosing that come back word for word, by "row<TAB>line", with the times that they did.
struct Echoes {
    /// Within kMonthsToBeMetAgain of the last time.
    std::map<std::string, int> again;
    /// A second time, or more, in the same month.
    std::map<std::string, int> twice;
    /// Each time after the kMostTimesInALife-th in the life, however far apart.
    std::map<std::string, int> often;
};

/// What of the diary came back too soon. Its awards aside, a line is the same when its words are.
Echoes findEchoes(const ContinuityRules& rules, const std::vector<Seen>& diary);

/// Each break of continuity in one life, as "kind<TAB>where: line". `diary` holds the diary's lines in their order;
/// `friends` the names of the friends who died, by role.
std::vector<std::string> findBreaks(const ContinuityRules& rules, const Chronicle& chronicle,
                                    const std::vector<Seen>& diary, const std::map<int, std::string>& friends,
                                    const LifeEnd& end, const ScreenWords& screens = {});

/// The variants, as "06-messages ROW: text", that hold none of the words that their row must tell by. `variantsOf`
/// gives a row's variants.
std::vector<std::string> findUntold(const ContinuityRules& rules,
                                    const std::function<std::vector<std::string>(const RowRef&)>& variantsOf);

/// The kinds of break, in the order in which the report lists them.
const std::vector<std::string>& breakKinds();

}  // namespace autoplay
