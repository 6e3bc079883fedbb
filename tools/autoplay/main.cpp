/*
 * Turns the command line into options, loads the workbook and the continuity rules, and checks the
 * two against each other before a single life is lived. It then either prints the diary of one
 * life or lives many and writes a report on them. Failures after the options are read travel as
 * exceptions to main, which prints them and exits with 1; options that cannot be read give the
 * usage text and 2. The workbook reaches the record classes through the GameAssetsManage instance,
 * so it is set there before records are read.
 */
#include <algorithm>
#include <functional>
#include <iostream>
#include <set>
#include <stdexcept>
#include <thread>

#include "framework/data/XLSData.h"
#include "life/managers/GameAssetsManage.h"
#include "life/records/FriendParameter.h"
#include "life/records/MessageParameter.h"
#include "life/workbook/EmbeddedWorkbook.h"
#include "runtime/io/Files.h"
#include "tools/autoplay/Continuity.h"
#include "tools/autoplay/Lives.h"
#include "tools/autoplay/PlainText.h"
#include "tools/autoplay/Report.h"
#include "tools/autoplay/Rows.h"

namespace {

using namespace autoplay;

constexpr const char* kUsage = R"(usage: autoplay [options]
  --lives N        how many lives to live (1000)
  --seed N         the first life's seed; the others follow it (1)
  --strategy NAME  career, business, family, idle or random; may be repeated (all five, in turn)
  --diary          print the first life's diary instead of the report
  --workbook FILE  read this .xls instead of the embedded workbook
  --jobs N         processes to use (one for each core)
  --check          fail when a balance goal is missed or the story loses track of her life
  --continuity FILE  the continuity rules (the file beside the sheets)
)";

// The defaults here are repeated in the text of kUsage, so a change to one needs the same change
// in the other.
struct Options {
    int lives = 1000;
    int seed = 1;
    // hardware_concurrency may return 0 when the count is unknown; the max keeps at least one job.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<Strategy> strategies;
    std::string workbook;
    std::string continuity = AUTOPLAY_CONTINUITY;
    bool diary = false;
    bool check = false;
};

// Gives nothing for an unknown option, a missing value, an unknown strategy or a number below 1,
// so "--lives 0" ends in the usage text. A repeated option keeps its last value, except
// --strategy, which adds to the list.
std::optional<Options> readOptions(const std::vector<std::string>& words) {
    Options options;
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::string& option = words[index];
        if (option == "--diary" || option == "--check") {
            (option == "--diary" ? options.diary : options.check) = true;
            continue;
        }
        // Steps on to the option's value, and the loop's own increment then passes it: in "--lives
        // 20 --diary" index goes 0, 1, then 2.
        if (++index == words.size()) return std::nullopt;
        const std::string& value = words[index];
        const int number = runtime::toInt(runtime::toNumber(value));
        if (option == "--workbook" || option == "--continuity") {
            (option == "--workbook" ? options.workbook : options.continuity) = value;
        } else if (option == "--strategy" && strategyNamed(value)) {
            options.strategies.push_back(*strategyNamed(value));
        } else if (number > 0 && (option == "--lives" || option == "--seed" || option == "--jobs")) {
            (option == "--lives" ? options.lives : option == "--seed" ? options.seed : options.jobs) = number;
        } else {
            return std::nullopt;
        }
    }
    // Filled in only when no strategy was named, so the list is never empty and run can take its
    // front.
    if (options.strategies.empty()) {
        for (const std::string_view name : kStrategyNames) options.strategies.push_back(*strategyNamed(name));
    }
    return options;
}

// An empty path means the embedded workbook. A path that cannot be read throws and does not fall
// back to it.
Workbook loadWorkbook(const std::string& path) {
    const runtime::RunScope run;
    const auto file = path.empty() ? std::nullopt : runtime::readFile(path);
    if (!path.empty() && !file) throw std::runtime_error("cannot read " + path);
    auto workbook = std::make_shared<framework::XLSData>();
    workbook->loadByteArray(file ? runtime::ByteView(*file) : life::embeddedWorkbook());
    if (workbook->excelFile.sheets.empty()) throw std::runtime_error("the workbook has no sheets");
    return workbook;
}

// Must run before checkHusbands and checkTells, which read the current rules.
void loadContinuity(const std::string& path) {
    const runtime::RunScope run;
    const auto file = runtime::readFile(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    ContinuityRules::setCurrent(ContinuityRules::parse(std::string(file->begin(), file->end())));
}

/// A husband or former husband that the rules name must be a friend of the sheets, by his full name or another of his
/// names.
void checkHusbands(const Workbook& workbook) {
    const runtime::RunScope run;
    life::GameAssetsManage::instance().myXLSData = workbook;
    std::set<std::string> names;
    for (const int id : rowsWhere<life::FriendParameter>(std::mem_fn(&life::FriendParameter::isFriend)))
        names.insert(life::FriendParameter(id).getName1());
    using Of = ContinuityRules::Need::Of;
    const auto check = [&](const ContinuityRules::Need& need) {
        // A Former need with no name is passed over, while a Husband need is looked up whatever
        // its name holds.
        const bool named = need.of == Of::Husband || (need.of == Of::Former && !need.husband.empty());
        if (named && !names.contains(need.husband))
            throw std::runtime_error("no friend is called " + need.husband + ": " + need.name);
    };
    for (const auto& need : ContinuityRules::current()->needs) check(need);
    for (const auto& words : ContinuityRules::current()->stateWords) check(words.state);
}

/// Every variant of an activity's line tells what she did or where, since the diary shows no title.
void checkTells(const Workbook& workbook) {
    const runtime::RunScope run;
    life::GameAssetsManage::instance().myXLSData = workbook;
    const auto untold = findUntold(*ContinuityRules::current(), [](const RowRef& row) {
        std::vector<std::string> variants;
        const life::MessageParameter message(row.row);
        // A row with a diary text of its own writes that, whichever variant its box showed.
        const std::string& diary = message.getSheetString(life::MessageCol::Diary);
        // A diary cell of 1 is not taken as text: such a row, like one with an empty cell, is
        // judged by the variants of its box.
        if (!diary.empty() && message.getSheetNumber(life::MessageCol::Diary) != 1)
            return std::vector{plainText(diary)};
        for (const std::string& variant : message.getArrayInfoID()) {
            if (!variant.empty()) variants.push_back(plainText(variant));
        }
        return variants;
    });
    // All the failing lines are gathered into one exception, so a single run shows every row to
    // mend.
    if (untold.empty()) return;
    std::string lines;
    for (const std::string& line : untold) lines += "\n  " + line;
    throw std::runtime_error("lines that do not tell what she did:" + lines);
}

int run(const Options& options) {
    const Workbook workbook = loadWorkbook(options.workbook);
    loadContinuity(options.continuity);
    checkHusbands(workbook);
    checkTells(workbook);
    if (options.diary) {
        // The diary uses only the first strategy and the first seed; the numbers of lives and jobs
        // play no part.
        const LifeStory story = liveALife(workbook, options.strategies.front(), options.seed, &std::cout);
        if (!story.fault.empty()) throw std::runtime_error(story.fault);
        // Breaks go to standard error, apart from the diary on standard output, and leave the exit
        // status at 0.
        for (const std::string& line : story.breaks) std::cerr << "BREAK " << line << "\n";
        return 0;
    }

    const auto stories = liveLives(workbook, options.strategies, options.seed, options.lives, options.jobs);
    const runtime::RunScope run;
    life::GameAssetsManage::instance().myXLSData = workbook;
    // Both results are stored before they are combined, since joining the calls with && would skip
    // the continuity part whenever a balance goal was missed.
    const bool balanced = writeReport(std::cout, stories);
    const bool continuous = writeContinuity(std::cout, stories);
    // Without --check a missed goal still gives 0; with it, either result being false gives 1.
    return options.check && !(balanced && continuous) ? 1 : 0;
}

}  // namespace

int main(int count, char** arguments) {
    const auto options = readOptions({arguments + 1, arguments + count});
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        return run(*options);
    } catch (const std::exception& fault) {
        std::cerr << "autoplay: " << fault.what() << "\n";
        return 1;
    }
}
