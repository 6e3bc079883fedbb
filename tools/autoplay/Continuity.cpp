#include "tools/autoplay/Continuity.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace autoplay {
namespace {

const char* const kDeadFriend = "dead friend";
const char* const kProposal = "proposal";
const char* const kFollowUp = "follow-up";
const char* const kOrder = "order";
const char* const kRecall = "recall";
const char* const kOnce = "once";
const char* const kNeeds = "needs";
const char* const kSeason = "season";
const char* const kStateWords = "state words";
const char* const kRepeat = "repeat";
const char* const kFirstTime = "first time";
const char* const kMenu = "menu name";
const char* const kSummary = "summary";
const char* const kUnhoused = "unhoused";

const std::string kOpenName = "「";
const std::string kCloseName = "」";
/// What stands before each entry of a line of figures.
const std::string kFigureColon = "：";

std::optional<ContinuityRules>& rulesInUse() {
    static std::optional<ContinuityRules> rules;
    return rules;
}

/// The words of a line; a text between double quotes is one word, without them.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        if (line[at] == '"') {
            const std::size_t end = line.find('"', at + 1);
            if (end == std::string::npos) throw std::runtime_error("a quote is not closed: " + line);
            words.push_back('"' + line.substr(at + 1, end - at - 1));
            at = end + 1;
            continue;
        }
        const std::size_t end = line.find_first_of(" \t", at);
        words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? line.size() : end;
    }
    return words;
}

bool isQuoted(const std::string& word) { return !word.empty() && word[0] == '"'; }

int numberOf(const std::string& text, const std::string& word) {
    std::size_t used = 0;
    const int number = text.empty() ? -1 : std::stoi(text, &used);
    if (used != text.size() || number < 0) throw std::runtime_error("not a row: " + word);
    return number;
}

/// "e273" or "m88-99".
std::vector<RowRef> rowsOf(const std::string& word) {
    if (word.size() < 2 || (word[0] != 'e' && word[0] != 'm' && word[0] != 's'))
        throw std::runtime_error("not a row: " + word);
    const std::size_t dash = word.find('-');
    const int first = numberOf(word.substr(1, dash == std::string::npos ? std::string::npos : dash - 1), word);
    const int last = dash == std::string::npos ? first : numberOf(word.substr(dash + 1), word);
    std::vector<RowRef> rows;
    for (int row = first; row <= last; ++row) rows.push_back({word[0], row});
    if (rows.empty()) throw std::runtime_error("an empty range: " + word);
    return rows;
}

std::set<int> monthsOf(const std::string& word) {
    std::set<int> months;
    std::stringstream pieces(word);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
        const std::size_t dash = piece.find('-');
        const int first = numberOf(piece.substr(0, dash), word);
        const int last = dash == std::string::npos ? first : numberOf(piece.substr(dash + 1), word);
        // A range may run over the new year, as 11-3 does.
        for (int month = first;; month = month % 12 + 1) {
            if (month < 1 || month > 12) throw std::runtime_error("not a month: " + word);
            months.insert(month);
            if (month == last) break;
        }
    }
    return months;
}

std::string where(const Seen& seen) {
    if (seen.source.sheet == 's')
        return "[" + std::to_string(seen.year) + "岁" + std::to_string(seen.month) + "月] " + seen.text;
    return std::string(seen.source.sheet == 'e' ? "05-events " : "06-messages ") + std::to_string(seen.source.row) +
           " [" + std::to_string(seen.year) + "岁" + std::to_string(seen.month) + "月]" +
           (seen.diary ? "" : " (shown)") + ": " + seen.text;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Breaks {
public:
    void add(const char* kind, const std::string& line) { lines.push_back(std::string(kind) + "\t" + line); }
    std::vector<std::string> lines;
};

/// Every sight of the life, in the order in which she met them.
class Sights {
public:
    Sights(const Chronicle& chronicle, const std::vector<Seen>& diary) {
        // A box whose text the diary keeps is seen once; a date's box, whose diary line is only its place, is not.
        std::multimap<std::pair<int, RowRef>, const Seen*> written;
        for (const Seen& seen : diary) {
            all.push_back(&seen);
            written.insert({{seen.months, seen.source}, &seen});
        }
        for (const Seen& seen : chronicle.shown) {
            const auto [first, last] = written.equal_range({seen.months, seen.source});
            const auto line =
                std::find_if(first, last, [&](const auto& line) { return contains(line.second->text, seen.text); });
            if (line == last) {
                all.push_back(&seen);
            } else {
                boxes_.try_emplace(line->second, &seen);
            }
        }
        std::stable_sort(all.begin(), all.end(), [this](const Seen* a, const Seen* b) {
            return a->months != b->months ? a->months < b->months : metAt(*a) < metAt(*b);
        });
    }

    bool matches(const ContinuityRules::Cause& cause, const Seen& seen, const RowRef& effect) const {
        if (cause.row) return seen.source == *cause.row;
        return seen.source != effect && contains(seen.text, cause.text);
    }

    /// The months in which the row was seen, each once.
    std::vector<const Seen*> of(const RowRef& row) const {
        std::vector<const Seen*> found;
        for (const Seen* seen : all) {
            if (seen->source == row && (found.empty() || found.back()->months != seen->months)) found.push_back(seen);
        }
        return found;
    }

    /// The latest month, up to that one, in which one of the causes was seen.
    std::optional<int> latestCause(const ContinuityRules::Link& link, int months) const {
        std::optional<int> latest;
        for (const Seen* seen : all) {
            if (seen->months > months) break;
            if (isCause(link, *seen)) latest = seen->months;
        }
        return latest;
    }

    bool isCause(const ContinuityRules::Link& link, const Seen& seen) const {
        return std::any_of(link.causes.begin(), link.causes.end(),
                           [&](const auto& cause) { return matches(cause, seen, link.effect); });
    }

    /// When she first met it: a line of the diary may have been shown as a box before it was written.
    int metAt(const Seen& seen) const {
        const Seen* box = boxOf(seen);
        return box ? std::min(box->order, seen.order) : seen.order;
    }

    /// Her life when she first met it.
    const State& stateOf(const Seen& seen) const {
        const Seen* box = boxOf(seen);
        return box && box->order < seen.order ? box->state : seen.state;
    }

    /// Two lines of the diary stand in the order in which they were written; anything else in the order in which it
    /// was met.
    bool before(const Seen& first, const Seen& second) const {
        if (first.diary && second.diary) return first.order < second.order;
        return metAt(first) < metAt(second);
    }

    std::vector<const Seen*> all;

private:
    const Seen* boxOf(const Seen& seen) const {
        const auto box = boxes_.find(&seen);
        return box == boxes_.end() ? nullptr : box->second;
    }

    /// The box that each line of the diary was shown in first.
    std::map<const Seen*, const Seen*> boxes_;
};

void findDeadFriends(const ContinuityRules& rules, const Chronicle& chronicle, const Sights& sights,
                     const std::map<int, std::string>& friends, Breaks& breaks) {
    for (const auto& [role, died] : chronicle.deaths) {
        const auto name = friends.find(role);
        if (name == friends.end() || name->second.empty()) continue;
        std::vector<std::string> names{name->second};
        if (const auto other = rules.aliases.find(name->second); other != rules.aliases.end()) {
            names.insert(names.end(), other->second.begin(), other->second.end());
        }
        for (const Seen* seen : sights.all) {
            if (seen->months <= died || rules.memories.contains(seen->source)) continue;
            if (std::any_of(names.begin(), names.end(), [&](const auto& one) { return contains(seen->text, one); })) {
                breaks.add(kDeadFriend, name->second + " died " + std::to_string(seen->months - died) +
                                            " months before: " + where(*seen));
            }
        }
    }
}

void findProposals(const Chronicle& chronicle, const Sights& sights, const std::set<RowRef>& proposals,
                   Breaks& breaks) {
    std::vector<const Seen*> all;
    for (const RowRef& row : proposals) {
        for (const Seen* seen : sights.of(row)) {
            all.push_back(seen);
            for (const int end : chronicle.marriageEnds) {
                const int since = seen->months - end;
                if (since >= 0 && since < kMonthsOfMourning) {
                    breaks.add(kProposal, std::to_string(since) + " months after a marriage ended: " + where(*seen));
                }
            }
        }
    }
    // Suitors do not queue up: after one man has asked, the next asks in a later year.
    std::ranges::sort(all, {}, &Seen::months);
    for (std::size_t at = 1; at < all.size(); ++at) {
        const int since = all[at]->months - all[at - 1]->months;
        if (since < kMonthsBetweenProposals) {
            breaks.add(kProposal, std::to_string(since) + " months after another proposal: " + where(*all[at]));
        }
    }
}

void findLinks(const ContinuityRules& rules, const Sights& sights, Breaks& breaks) {
    for (const auto& link : rules.follows) {
        for (const Seen* seen : sights.of(link.effect)) {
            const auto cause = sights.latestCause(link, seen->months);
            if (!cause) {
                breaks.add(kFollowUp, "with no cause: " + where(*seen));
            } else if (seen->months - *cause > kMostMonthsToFollow) {
                breaks.add(kFollowUp, std::to_string(seen->months - *cause) + " months late: " + where(*seen));
            }
        }
    }
    for (const auto& link : rules.recalls) {
        for (const Seen* seen : sights.of(link.effect)) {
            if (!sights.latestCause(link, seen->months)) breaks.add(kRecall, "of nothing seen: " + where(*seen));
        }
    }
}

// Within a month the row comes after a cause of that month; in a month without one, after one of an earlier month.
void findOrder(const ContinuityRules& rules, const Sights& sights, Breaks& breaks) {
    for (const auto& link : rules.afters) {
        for (const Seen* seen : sights.all) {
            if (seen->source != link.effect) continue;
            bool inMonth = false;
            bool before = false;
            bool earlier = false;
            for (const Seen* other : sights.all) {
                if (other->months > seen->months) break;
                if (other == seen || !sights.isCause(link, *other)) continue;
                if (other->months < seen->months) {
                    earlier = true;
                } else {
                    inMonth = true;
                    before = before || sights.before(*other, *seen);
                }
            }
            if (inMonth && !before) breaks.add(kOrder, "before its cause: " + where(*seen));
            if (!inMonth && !earlier) breaks.add(kOrder, "with no cause before it: " + where(*seen));
        }
    }
}

// A scene that comes once for each man, child or purchase: its text as it was shown, or else as it was written.
void findOnce(const ContinuityRules& rules, const Chronicle& chronicle, const std::vector<Seen>& diary,
              Breaks& breaks) {
    for (const RowRef& row : rules.once) {
        std::vector<const Seen*> sightings;
        for (const Seen& seen : chronicle.shown) {
            if (seen.source == row) sightings.push_back(&seen);
        }
        if (sightings.empty()) {
            for (const Seen& seen : diary) {
                if (seen.source == row) sightings.push_back(&seen);
            }
        }
        std::map<std::string, int> times;
        for (const Seen* seen : sightings) {
            const int count = ++times[seen->text];
            if (count > 1) breaks.add(kOnce, "word for word, time " + std::to_string(count) + ": " + where(*seen));
        }
    }
}

// A lease that ends or a home that goes is told by the first line that finds her with nowhere to live.
void findUnhoused(const ContinuityRules& rules, const Sights& sights, Breaks& breaks) {
    std::string before = "none";
    for (const Seen* seen : sights.all) {
        const std::string& now = sights.stateOf(*seen).dwelling;
        if (now == "none" && before != "none" && before != "dorm" && !rules.unhoused.contains(seen->source))
            breaks.add(kUnhoused, "from " + before + ", untold: " + where(*seen));
        before = now;
    }
}

void findNeeds(const ContinuityRules& rules, const Sights& sights, Breaks& breaks) {
    for (const auto& need : rules.needs) {
        for (const Seen* seen : sights.all) {
            if (need.isOf(*seen) && !need.holds(sights.stateOf(*seen)))
                breaks.add(kNeeds, need.name + ": " + where(*seen));
        }
    }
}

// One break for each line, with every name that it uses.
void findScreenWords(const ContinuityRules& rules, const ScreenWords& screens, const Sights& sights, Breaks& breaks) {
    for (const Seen* seen : sights.all) {
        const std::string& text = seen->text;
        std::string found;
        const auto note = [&](const std::string& word) { found += (found.empty() ? "" : " ") + word; };
        for (std::size_t open = text.find(kOpenName); open != std::string::npos;
             open = text.find(kOpenName, open + kOpenName.size())) {
            const std::size_t from = open + kOpenName.size();
            const std::size_t close = text.find(kCloseName, from);
            if (close == std::string::npos) break;
            const std::string name = text.substr(from, close - from);
            if (screens.named.contains(name) || rules.screens.contains(name)) note(kOpenName + name + kCloseName);
        }
        for (const auto* words : {&screens.products, &rules.gameWords}) {
            for (const std::string& word : *words) {
                if (contains(text, word)) note(word);
            }
        }
        if (!found.empty()) breaks.add(kMenu, found + ": " + where(*seen));
    }
}

// A word of a state of her life, in a line whose row declares no need of that state.
void findStateWords(const ContinuityRules& rules, const Sights& sights, Breaks& breaks) {
    for (const auto& words : rules.stateWords) {
        for (const Seen* seen : sights.all) {
            if (words.except.contains(seen->source)) continue;
            const auto word = std::find_if(words.words.begin(), words.words.end(),
                                           [&](const auto& one) { return contains(seen->text, one); });
            if (word == words.words.end()) continue;
            const bool declared = std::any_of(rules.needs.begin(), rules.needs.end(), [&](const auto& need) {
                return need.isOf(*seen) && need.implies(words.state);
            });
            if (!declared) breaks.add(kStateWords, words.state.name + " \"" + *word + "\": " + where(*seen));
        }
    }
}

void findSeasons(const ContinuityRules& rules, const Sights& sights, Breaks& breaks) {
    for (const auto& season : rules.seasons) {
        for (const Seen* seen : sights.all) {
            if (season.months.contains(seen->month) || season.except.contains(seen->source)) continue;
            if (contains(seen->text, season.word)) breaks.add(kSeason, season.word + ": " + where(*seen));
        }
    }
}

void findRepeats(const ContinuityRules& rules, const Sights& sights, const std::vector<Seen>& diary, Breaks& breaks) {
    std::map<std::string, std::pair<int, const Seen*>> times;
    for (const Seen& seen : diary) {
        if (rules.fixed.contains(seen.source)) continue;
        auto& [count, first] = times[seen.text];
        if (count++ == 0) first = &seen;
    }
    for (const auto& [text, count] : times) {
        if (count.first > kMostRepeats)
            breaks.add(kRepeat, std::to_string(count.first) + " times: " + where(*count.second));
    }
    for (const std::string& words : rules.firstTimes) {
        std::set<std::pair<int, RowRef>> seenIn;
        for (const Seen* seen : sights.all) {
            if (!contains(seen->text, words) || !seenIn.insert({seen->months, seen->source}).second) continue;
            if (seenIn.size() > 1) breaks.add(kFirstTime, "again: " + where(*seen));
        }
    }
}

/// A 0 that stands alone as a figure, other than as an entry of a line of figures.
bool hasZero(const std::string& text) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '0' || (at > 0 && (isDigit(text[at - 1]) || text[at - 1] == '.'))) continue;
        if (at + 1 < text.size() && (isDigit(text[at + 1]) || text[at + 1] == '.')) continue;
        // Within an amount such as 9万0540 a zero follows the ten thousands.
        if (at >= 3 && text.compare(at - 3, 3, "万") == 0) continue;
        if (at >= kFigureColon.size() && text.compare(at - kFigureColon.size(), kFigureColon.size(), kFigureColon) == 0)
            continue;
        return true;
    }
    return false;
}

void findSummary(const ContinuityRules& rules, const LifeEnd& end, Breaks& breaks) {
    if (end.summary.empty()) return;
    if (hasZero(end.summary)) breaks.add(kSummary, "a count of 0: " + end.summary);
    if (!end.unfilled.empty()) {
        for (const auto& figure : rules.summaryTells) {
            if (std::any_of(figure.begin(), figure.end(),
                            [&](const auto& word) { return contains(end.unfilled, word); }))
                continue;
            std::string names;
            for (const std::string& word : figure) names += (names.empty() ? "" : " or ") + word;
            breaks.add(kSummary, "without " + names + ": " + end.summary);
        }
    }
    if ((end.retired || !end.hasJob) && contains(end.summary, "月薪")) {
        breaks.add(kSummary,
                   std::string(end.retired ? "the pay of a job left: " : "the pay of no job: ") + end.summary);
    }
    for (const std::string& word : rules.summaryNever) {
        if (contains(end.summary, word)) breaks.add(kSummary, word + ": " + end.summary);
    }
}

ContinuityRules::Link linkOf(const std::vector<std::string>& words) {
    if (words.size() < 3 || isQuoted(words[1])) throw std::runtime_error("a link needs a row and its causes");
    const auto effects = rowsOf(words[1]);
    if (effects.size() != 1) throw std::runtime_error("a link is of one row: " + words[1]);
    ContinuityRules::Link link{effects.front(), {}};
    for (std::size_t at = 2; at < words.size(); ++at) {
        if (isQuoted(words[at])) {
            link.causes.push_back({std::nullopt, words[at].substr(1)});
        } else {
            for (const RowRef& row : rowsOf(words[at])) link.causes.push_back({row, ""});
        }
    }
    return link;
}

ContinuityRules::Need needOf(const std::vector<std::string>& words) {
    using Of = ContinuityRules::Need::Of;
    if (words.size() < 3 || isQuoted(words[1])) throw std::runtime_error("a need is a state and its rows");
    ContinuityRules::Need need{words[1], {}, {}};
    std::string state = words[1];
    const std::size_t colon = state.find(':');
    if (state.starts_with("husband:") || state.starts_with("no-husband:")) {
        need.of = Of::Husband;
        need.wanted = !state.starts_with("no-");
        need.husband = state.substr(colon + 1);
        if (need.husband.empty()) throw std::runtime_error("a husband needs his name: " + state);
    } else if (state == "former" || state == "no-former" || state.starts_with("former:") ||
               state.starts_with("no-former:")) {
        need.of = Of::Former;
        need.wanted = !state.starts_with("no-");
        if (colon != std::string::npos) {
            need.husband = state.substr(colon + 1);
            if (need.husband.empty()) throw std::runtime_error("a former husband needs his name: " + state);
        }
    } else if (state.starts_with("attr:")) {
        // attr:ID:A-B
        const std::string rest = state.substr(colon + 1);
        const std::size_t second = rest.find(':');
        const std::size_t dash = rest.find('-', second == std::string::npos ? 0 : second);
        if (second == std::string::npos || dash == std::string::npos)
            throw std::runtime_error("an attribute is attr:ID:A-B: " + state);
        need.of = Of::Attribute;
        need.attribute = numberOf(rest.substr(0, second), state);
        need.low = numberOf(rest.substr(second + 1, dash - second - 1), state);
        need.high = numberOf(rest.substr(dash + 1), state);
        if (need.low > need.high) throw std::runtime_error("an empty range: " + state);
    } else if (state.starts_with("lives:")) {
        // lives:KIND,KIND...: she lives in one of these kinds of dwelling.
        static const std::set<std::string> kKinds{"none", "dorm", "rented", "flat", "house"};
        need.of = Of::Dwelling;
        std::stringstream kinds(state.substr(colon + 1));
        std::string kind;
        while (std::getline(kinds, kind, ',')) {
            if (!kKinds.contains(kind)) throw std::runtime_error("no such dwelling: " + state);
            need.dwellings.insert(kind);
        }
        if (need.dwellings.empty()) throw std::runtime_error("lives needs a kind of dwelling: " + state);
    } else if (colon != std::string::npos) {
        const std::string kind = state.substr(0, colon);
        const std::string range = state.substr(colon + 1);
        const std::size_t dash = range.find('-');
        if ((kind != "age" && kind != "savings" && kind != "children") || dash == std::string::npos)
            throw std::runtime_error("a range is age:A-B, savings:A-B or children:A-B: " + state);
        need.of = kind == "age" ? Of::Age : kind == "savings" ? Of::Savings : Of::ChildCount;
        need.low = numberOf(range.substr(0, dash), state);
        need.high = numberOf(range.substr(dash + 1), state);
        if (need.low > need.high) throw std::runtime_error("an empty range: " + state);
    } else {
        static const std::map<std::string, Of> kStates{
            {"job", Of::Job},         {"worked", Of::Worked},    {"married", Of::Married},   {"children", Of::Children},
            {"baby", Of::Baby},       {"home", Of::Home},        {"business", Of::Business}, {"retired", Of::Retired},
            {"widowed", Of::Widowed}, {"divorced", Of::Divorced}};
        if (state == "single") state = "no-married";
        if (state.starts_with("no-")) {
            need.wanted = false;
            state.erase(0, 3);
        }
        const auto found = kStates.find(state);
        if (found == kStates.end()) throw std::runtime_error("no such state: " + words[1]);
        need.of = found->second;
    }
    for (std::size_t at = 2; at < words.size(); ++at) {
        if (isQuoted(words[at])) {
            need.texts.push_back(words[at].substr(1));
        } else {
            for (const RowRef& row : rowsOf(words[at])) need.rows.insert(row);
        }
    }
    return need;
}

std::vector<std::string> textsOf(const std::vector<std::string>& words) {
    if (words.size() < 2) throw std::runtime_error("a text in quotes is missing");
    std::vector<std::string> texts;
    for (std::size_t at = 1; at < words.size(); ++at) {
        if (!isQuoted(words[at])) throw std::runtime_error("not a text in quotes: " + words[at]);
        texts.push_back(words[at].substr(1));
    }
    return texts;
}

/// "tells m87 m88 "咨询" "心理"": the rows, then the words that each of their variants holds one of.
ContinuityRules::Tells tellsOf(const std::vector<std::string>& words) {
    ContinuityRules::Tells tells;
    for (std::size_t at = 1; at < words.size(); ++at) {
        if (isQuoted(words[at])) {
            tells.words.push_back(words[at].substr(1));
            continue;
        }
        if (!tells.words.empty()) throw std::runtime_error("the rows come before the words: " + words[at]);
        for (const RowRef& row : rowsOf(words[at])) {
            if (row.sheet != 'm') throw std::runtime_error("only a message's variants tell: " + words[at]);
            tells.rows.insert(row);
        }
    }
    if (tells.rows.empty() || tells.words.empty()) throw std::runtime_error("tells needs its rows and its words");
    return tells;
}

}  // namespace

std::vector<std::string> findUntold(const ContinuityRules& rules,
                                    const std::function<std::vector<std::string>(const RowRef&)>& variantsOf) {
    std::vector<std::string> untold;
    for (const auto& tells : rules.tells) {
        for (const RowRef& row : tells.rows) {
            const auto variants = variantsOf(row);
            if (variants.empty()) untold.push_back("06-messages " + std::to_string(row.row) + ": no text");
            for (const std::string& variant : variants) {
                if (std::none_of(tells.words.begin(), tells.words.end(),
                                 [&](const auto& word) { return contains(variant, word); }))
                    untold.push_back("06-messages " + std::to_string(row.row) + ": " + variant);
            }
        }
    }
    return untold;
}

bool ContinuityRules::Need::isOf(const Seen& seen) const {
    return rows.contains(seen.source) ||
           std::any_of(texts.begin(), texts.end(), [&](const auto& part) { return contains(seen.text, part); });
}

bool ContinuityRules::Need::implies(const Need& other) const {
    // A widow, a divorced woman and a woman with a former husband of that name all have some former husband; a
    // living child or more means children.
    if (wanted && other.wanted && other.of == Of::Former && other.husband.empty() &&
        (of == Of::Widowed || of == Of::Divorced || of == Of::Former))
        return true;
    if (of == Of::ChildCount && other.of == Of::Children && low >= 1) return other.wanted;
    if (of == Of::Baby && other.of == Of::Children && wanted) return other.wanted;
    // A home of her own is a flat or a house; none is a dorm, a rented room or nothing.
    if (of == Of::Home && other.of == Of::Dwelling) {
        const auto within = [&](std::initializer_list<const char*> kinds) {
            return std::all_of(kinds.begin(), kinds.end(),
                               [&](const char* kind) { return other.dwellings.contains(kind); });
        };
        return wanted ? within({"flat", "house"}) : within({"none", "dorm", "rented"});
    }
    if (of != other.of || wanted != other.wanted) return false;
    switch (of) {
        case Of::Age:
        case Of::Savings:
        case Of::ChildCount: return low >= other.low && high <= other.high;
        case Of::Attribute: return attribute == other.attribute && low >= other.low && high <= other.high;
        case Of::Husband:
        case Of::Former: return husband == other.husband;
        case Of::Dwelling:
            return std::includes(other.dwellings.begin(), other.dwellings.end(), dwellings.begin(), dwellings.end());
        default: return true;
    }
}

bool ContinuityRules::Need::holds(const State& state) const {
    switch (of) {
        case Of::Age: return state.age >= low && state.age <= high;
        case Of::Savings: return state.savings >= low && state.savings <= high;
        case Of::Job: return state.job == wanted;
        case Of::Worked: return state.worked == wanted;
        case Of::Married: return state.married == wanted;
        case Of::Children: return state.children == wanted;
        case Of::Baby: return state.baby == wanted;
        case Of::Home: return state.home == wanted;
        case Of::Business: return state.business == wanted;
        case Of::Retired: return state.retired == wanted;
        case Of::Widowed: return state.widowed == wanted;
        case Of::Divorced: return state.divorced == wanted;
        case Of::ChildCount: return state.childCount >= low && state.childCount <= high;
        case Of::Former: return (husband.empty() ? !state.formers.empty() : state.formers.contains(husband)) == wanted;
        case Of::Attribute: {
            const auto value = state.attributes.find(attribute);
            const double figure = value == state.attributes.end() ? 0 : value->second;
            return figure >= low && figure <= high;
        }
        case Of::Husband: return state.husbands.contains(husband) == wanted;
        case Of::Dwelling: return dwellings.contains(state.dwelling);
    }
    return false;
}

ContinuityRules ContinuityRules::parse(const std::string& text) {
    ContinuityRules rules;
    std::stringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const auto words = wordsOf(line);
        if (words.empty()) continue;
        const std::string& kind = words[0];
        const auto text = [&](std::size_t at) {
            if (at >= words.size() || !isQuoted(words[at])) throw std::runtime_error("a text in quotes is missing");
            return words[at].substr(1);
        };
        try {
            if (kind == "memory" || kind == "fixed" || kind == "proposal" || kind == "moment") {
                auto& rows = kind == "memory"   ? rules.memories
                             : kind == "fixed"  ? rules.fixed
                             : kind == "moment" ? rules.moments
                                                : rules.proposals;
                for (std::size_t at = 1; at < words.size(); ++at) {
                    for (const RowRef& row : rowsOf(words[at])) rows.insert(row);
                }
            } else if (kind == "follow" || kind == "recall") {
                (kind == "follow" ? rules.follows : rules.recalls).push_back(linkOf(words));
            } else if (kind == "after") {
                // A range of rows that share their causes.
                if (words.size() < 3 || isQuoted(words[1]))
                    throw std::runtime_error("after needs a row and its causes");
                std::vector<std::string> one = words;
                for (const RowRef& row : rowsOf(words[1])) {
                    one[1] = std::string(1, row.sheet) + std::to_string(row.row);
                    rules.afters.push_back(linkOf(one));
                }
            } else if (kind == "once" || kind == "unhoused") {
                if (words.size() < 2) throw std::runtime_error(kind + " needs its rows");
                auto& rows = kind == "once" ? rules.once : rules.unhoused;
                for (std::size_t at = 1; at < words.size(); ++at) {
                    for (const RowRef& row : rowsOf(words[at])) rows.insert(row);
                }
            } else if (kind == "needs") {
                rules.needs.push_back(needOf(words));
            } else if (kind == "words") {
                // words STATE "WORD"... ROW...: the state is read as a need's, and the rows are the exceptions.
                if (words.size() < 3 || isQuoted(words[1])) throw std::runtime_error("words need a state and words");
                StateWords stateWords{needOf({"needs", words[1], "e0"}), {}, {}};
                stateWords.state.rows.clear();
                for (std::size_t at = 2; at < words.size(); ++at) {
                    if (isQuoted(words[at])) {
                        if (!stateWords.except.empty()) throw std::runtime_error("the words come before the rows");
                        stateWords.words.push_back(words[at].substr(1));
                    } else {
                        for (const RowRef& row : rowsOf(words[at])) stateWords.except.insert(row);
                    }
                }
                if (stateWords.words.empty()) throw std::runtime_error("words need a state and words");
                rules.stateWords.push_back(std::move(stateWords));
            } else if (kind == "houses") {
                if (words.size() < 2) throw std::runtime_error("houses needs the homes' rows");
                for (std::size_t at = 1; at < words.size(); ++at) {
                    const std::string& range = words[at];
                    const std::size_t dash = range.find('-');
                    const int first = numberOf(range.substr(0, dash), range);
                    const int last = dash == std::string::npos ? first : numberOf(range.substr(dash + 1), range);
                    if (first > last) throw std::runtime_error("an empty range: " + range);
                    for (int row = first; row <= last; ++row) rules.houses.insert(row);
                }
            } else if (kind == "game-word") {
                for (std::string& word : textsOf(words)) rules.gameWords.push_back(std::move(word));
            } else if (kind == "screen") {
                for (std::string& name : textsOf(words)) rules.screens.insert(std::move(name));
            } else if (kind == "summary-tells") {
                if (words.size() < 2) throw std::runtime_error("summary-tells needs its words");
                std::vector<std::string> figure;
                for (std::size_t at = 1; at < words.size(); ++at) {
                    if (isQuoted(words[at]))
                        throw std::runtime_error("a placeholder word goes without quotes: " + words[at]);
                    figure.push_back(words[at]);
                }
                rules.summaryTells.push_back(std::move(figure));
            } else if (kind == "season") {
                if (words.size() < 3) throw std::runtime_error("a season needs its word and months");
                Season season{text(1), monthsOf(words[2]), {}};
                for (std::size_t at = 3; at < words.size(); ++at) {
                    for (const RowRef& row : rowsOf(words[at])) season.except.insert(row);
                }
                rules.seasons.push_back(std::move(season));
            } else if (kind == "first") {
                rules.firstTimes.push_back(text(1));
            } else if (kind == "summary-never") {
                rules.summaryNever.push_back(text(1));
            } else if (kind == "tells") {
                rules.tells.push_back(tellsOf(words));
            } else if (kind == "name") {
                for (std::size_t at = 2; at < words.size(); ++at) rules.aliases[text(1)].push_back(text(at));
            } else {
                throw std::runtime_error("no such rule: " + kind);
            }
        } catch (const std::exception& fault) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + fault.what());
        }
    }
    // A husband may be named by any of his names, and a name line may come after the need.
    const auto byFullName = [&](Need& need) {
        if (need.of != Need::Of::Husband && need.of != Need::Of::Former) return;
        for (const auto& [full, others] : rules.aliases) {
            if (std::find(others.begin(), others.end(), need.husband) != others.end()) need.husband = full;
        }
    };
    for (Need& need : rules.needs) {
        if (need.of == Need::Of::Attribute) rules.attributes.insert(need.attribute);
        byFullName(need);
    }
    for (StateWords& words : rules.stateWords) byFullName(words.state);
    return rules;
}

const ContinuityRules* ContinuityRules::current() { return rulesInUse() ? &*rulesInUse() : nullptr; }

void ContinuityRules::setCurrent(std::optional<ContinuityRules> rules) { rulesInUse() = std::move(rules); }

const std::vector<std::string>& breakKinds() {
    static const std::vector<std::string> kinds{kDeadFriend, kProposal, kFollowUp,   kOrder,   kRecall,
                                                kOnce,       kNeeds,    kStateWords, kSeason,  kRepeat,
                                                kFirstTime,  kMenu,     kSummary,    kUnhoused};
    return kinds;
}

Echoes findEchoes(const ContinuityRules& rules, const std::vector<Seen>& diary) {
    Echoes echoes;
    std::map<std::string, int> lastSeen;
    std::map<std::pair<int, std::string>, int> inMonth;
    std::map<std::string, int> inLife;
    for (const Seen& seen : diary) {
        if (rules.fixed.contains(seen.source)) continue;
        const std::string& line = seen.body.empty() ? seen.text : seen.body;
        if (line.empty()) continue;
        const std::string key = std::string(1, seen.source.sheet) + std::to_string(seen.source.row) + "\t" + line;
        const auto last = lastSeen.find(line);
        if (last != lastSeen.end() && seen.months - last->second <= kMonthsToBeMetAgain) ++echoes.again[key];
        lastSeen[line] = seen.months;
        if (++inMonth[{seen.months, line}] > 1) ++echoes.twice[key];
        if (++inLife[line] > kMostTimesInALife) ++echoes.often[key];
    }
    return echoes;
}

std::vector<std::string> findBreaks(const ContinuityRules& rules, const Chronicle& chronicle,
                                    const std::vector<Seen>& diary, const std::map<int, std::string>& friends,
                                    const LifeEnd& end, const ScreenWords& screens) {
    const Sights sights(chronicle, diary);
    Breaks breaks;
    findDeadFriends(rules, chronicle, sights, friends, breaks);
    findProposals(chronicle, sights, rules.proposals, breaks);
    findLinks(rules, sights, breaks);
    findOrder(rules, sights, breaks);
    findOnce(rules, chronicle, diary, breaks);
    findNeeds(rules, sights, breaks);
    findUnhoused(rules, sights, breaks);
    findStateWords(rules, sights, breaks);
    findSeasons(rules, sights, breaks);
    findRepeats(rules, sights, diary, breaks);
    findScreenWords(rules, screens, sights, breaks);
    findSummary(rules, end, breaks);
    return breaks.lines;
}

}  // namespace autoplay
