#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/data/XLSData.h"
#include "life/managers/GameAssetsManage.h"
#include "life/records/Columns.h"
#include "life/records/EventParameter.h"
#include "life/records/Types.h"
#include "life/workbook/EmbeddedWorkbook.h"
#include "tools/autoplay/Continuity.h"
#include "tools/autoplay/Lives.h"
#include "tools/autoplay/Report.h"
#include "tools/autoplay/Rows.h"

namespace autoplay {
namespace {

Workbook shippedWorkbook() {
    const runtime::RunScope run;
    auto workbook = std::make_shared<framework::XLSData>();
    workbook->loadByteArray(life::embeddedWorkbook());
    return workbook;
}

TEST(Autoplay, ACarefulLifeIsLivedToItsEndWithoutAFault) {
    std::ostringstream diary;
    const LifeStory story = liveALife(shippedWorkbook(), Strategy::Family, 1, &diary);
    EXPECT_EQ(story.fault, "");
    EXPECT_NE(story.cause, "");
    EXPECT_NE(story.firstWorkAge, 0);
    EXPECT_FALSE(story.friendsMet.empty());
    EXPECT_NE(diary.str().find("[" + std::to_string(story.endAge) + "岁"), std::string::npos);
    // She courts and keeps up her friends, and sees no other man alone while she is married.
    EXPECT_NE(story.weddingAge, 0);
    EXPECT_GT(story.dates, 0);
    EXPECT_LE(story.dates * 10, story.lines);
    EXPECT_EQ(story.datesWithAnotherMan, 0);
    EXPECT_EQ(story.datesWithAFormerHusband, 0);
}

// A player who taps at random dates whom she likes, married or just divorced, and the count sees it.
// Which random life marries, dates other men and divorces moves whenever the sheets change, so the test takes the
// first of a few seeds that does all three.
TEST(Autoplay, TheDatesOfAMarriedWomanWithAnotherManAreCounted) {
    const Workbook workbook = shippedWorkbook();
    constexpr int kSeedsTried = 60;
    for (int seed = 1; seed <= kSeedsTried; ++seed) {
        const LifeStory story = liveALife(workbook, Strategy::Random, seed);
        if (story.weddingAge == 0 || story.datesWithAnotherMan == 0 || story.datesWithAFormerHusband == 0) continue;
        EXPECT_LT(story.datesWithAnotherMan, story.dates) << "seed " << seed;
        return;
    }
    ADD_FAILURE() << "no random life of the first " << kSeedsTried
                  << " seeds is counted dating another man while married and a former husband after";
}

TEST(Autoplay, ASeedGivesTheSameLifeInWhicheverProcess) {
    const Workbook workbook = shippedWorkbook();
    const auto shared = liveLives(workbook, {Strategy::Idle}, 5, 2, 2);
    const LifeStory alone = liveALife(workbook, Strategy::Idle, 6);
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[1].months, alone.months);
    EXPECT_EQ(shared[1].events, alone.events);
    EXPECT_NE(shared[0].events, alone.events);
}

// The check only looks: a rule that reads her liking of men she has not met yet leaves the life as it would be.
TEST(Autoplay, TheCheckReadingAnAttributeDoesNotChangeTheLife) {
    const Workbook workbook = shippedWorkbook();
    for (const int seed : {41001}) {
        std::ostringstream plain;
        ContinuityRules::setCurrent(std::nullopt);
        const LifeStory unread = liveALife(workbook, Strategy::Family, seed, &plain);
        std::ostringstream checked;
        ContinuityRules::setCurrent(ContinuityRules::parse(
            "needs attr:27:0-100 e61\nneeds attr:29:0-100 e61\nneeds attr:31:0-100 e61\nneeds attr:32:0-100 e61\n"));
        const LifeStory read = liveALife(workbook, Strategy::Family, seed, &checked);
        ContinuityRules::setCurrent(std::nullopt);
        EXPECT_EQ(read.months, unread.months) << "seed " << seed;
        EXPECT_EQ(checked.str(), plain.str()) << "seed " << seed;
    }
}

// A life that her mood ended is marked in its last month for the rules, and a life that ended otherwise is not. The
// rule asks for a cause that never comes before a death, so each mark it finds is a break.
TEST(Autoplay, ADeathOfLowMoodIsMarkedForTheRules) {
    const Workbook workbook = shippedWorkbook();
    ContinuityRules::setCurrent(ContinuityRules::parse("recall s2 e1\n"));
    const std::string mark = "her mood ended her life";
    const auto marks = [&](const LifeStory& story) {
        return std::count_if(story.breaks.begin(), story.breaks.end(),
                             [&](const std::string& line) { return line.find(mark) != std::string::npos; });
    };
    std::map<bool, int> seen;
    constexpr int kSeedsTried = 60;
    for (int seed = 1; seed <= kSeedsTried && seen.size() < 2; ++seed) {
        const LifeStory story = liveALife(workbook, Strategy::Idle, seed);
        const bool byMood = story.cause == "你很久没有去看过海了。潮水照旧每天来两次，只是你再也没有力气去听。";
        EXPECT_EQ(marks(story), byMood ? 1 : 0) << "seed " << seed << ": " << story.cause;
        ++seen[byMood];
    }
    ContinuityRules::setCurrent(std::nullopt);
    EXPECT_EQ(seen.size(), 2u) << "the first " << kSeedsTried << " idle lives do not all end one way";
}

TEST(Autoplay, TheReportJudgesEachGoalByTheLivesItIsAbout) {
    const Workbook workbook = shippedWorkbook();
    const runtime::RunScope run;
    life::GameAssetsManage::instance().myXLSData = workbook;
    std::ostringstream report;
    EXPECT_FALSE(writeReport(report, {{.strategy = Strategy::Career, .endAge = 80, .highSocietyAge = 54, .months = 1},
                                      {.strategy = Strategy::Business, .endAge = 96, .highSocietyAge = 55, .months = 1},
                                      {.strategy = Strategy::Idle, .endAge = 49, .months = 1}}));
    for (const char* line : {"MISS  % of careful lives ending at 75 to 95 (at least 80): 50\n",
                             "ok    % of ambitious lives with ten million before 55 (20 to 60): 50\n",
                             "ok    % of idle lives ending before 50 (at least 100): 100\n",
                             "MISS  % of men married (at least 100): 0\n"}) {
        EXPECT_NE(report.str().find(line), std::string::npos) << line;
    }
}

TEST(Autoplay, TheReportHoldsTheDatesOfCarefulLivesOnly) {
    const Workbook workbook = shippedWorkbook();
    const runtime::RunScope run;
    life::GameAssetsManage::instance().myXLSData = workbook;
    const auto lines = [](const std::vector<LifeStory>& lives) {
        std::ostringstream report;
        writeReport(report, lives);
        return report.str();
    };
    const std::string kept = lines({{.strategy = Strategy::Family, .months = 1, .lines = 200, .dates = 10},
                                    {.strategy = Strategy::Career, .months = 1, .lines = 100, .dates = 8},
                                    {.strategy = Strategy::Random,
                                     .months = 1,
                                     .lines = 100,
                                     .dates = 60,
                                     .datesWithAnotherMan = 20,
                                     .datesWithAFormerHusband = 3}});
    for (const char* line :
         {"ok    % of a careful life's lines that are dates, in the life with most (at most 10): 8\n",
          "ok    dates of careful lives with a man other than her husband while married (at most 0): 0\n",
          "ok    dates of careful lives with a former husband within a year of the divorce (at "
          "most 0): 0\n",
          "  the most: --strategy career --seed 0, 8 of 100 lines, to the age of 0\n"}) {
        EXPECT_NE(kept.find(line), std::string::npos) << line << kept;
    }
    const std::string wronged = lines({{.strategy = Strategy::Business, .months = 1, .lines = 100, .dates = 11},
                                       {.strategy = Strategy::Family,
                                        .months = 1,
                                        .lines = 100,
                                        .dates = 5,
                                        .datesWithAnotherMan = 2,
                                        .datesWithAFormerHusband = 1}});
    for (const char* line :
         {"MISS  % of a careful life's lines that are dates, in the life with most (at most 10): 11\n",
          "MISS  dates of careful lives with a man other than her husband while married (at most 0): 2\n",
          "MISS  dates of careful lives with a former husband within a year of the divorce (at most 0): 1\n"}) {
        EXPECT_NE(wronged.find(line), std::string::npos) << line << wronged;
    }
}

TEST(Autoplay, TheDiaryEndsWithTheBoxThatEndedHerLife) {
    std::ostringstream diary;
    const LifeStory story = liveALife(shippedWorkbook(), Strategy::Idle, 7575, &diary);
    const std::string text = diary.str();
    const std::string box = "  [" + std::to_string(story.endAge) + "岁";
    const std::size_t shown = text.rfind("(shown) ......  ");
    ASSERT_NE(shown, std::string::npos) << text.substr(text.size() - std::min<std::size_t>(text.size(), 600));
    // It stands right before the summary, whose last words give her death by the same cause.
    const std::size_t end = text.find('\n', shown);
    const std::string cause = text.substr(shown + 16, end - shown - 16);
    EXPECT_FALSE(cause.empty());
    EXPECT_EQ(text.rfind(box, shown), text.rfind('\n', shown) + 1);
    EXPECT_NE(text.find("岁!" + cause + "\n", end), std::string::npos) << cause;
}

TEST(Autoplay, TheReportCountsLinesSaidAgainAndTheMonthsThatEveryLifeShares) {
    const Workbook workbook = shippedWorkbook();
    const runtime::RunScope run;
    life::GameAssetsManage::instance().myXLSData = workbook;
    using life::EventParameter;
    // Scenes of a range of ages, past her first year or within it, and a scene of many ages that ends her life.
    const auto rows = [](auto&& passes) {
        return rowsWhere<EventParameter>([&](const EventParameter& row) {
            const life::Range ages = row.getRange(life::EventCol::Ages);
            const int month = row.getSheetInt(life::EventCol::Month);
            return row.getType() == life::EventType::Monthly && row.getSheetInt(life::EventCol::Trigger) == 0 &&
                   month >= 1 && month <= 12 && ages.low < ages.high && passes(row, ages);
        });
    };
    const life::IdList scenes =
        rows([](const EventParameter& row, const life::Range& ages) { return !row.isOverType() && ages.low > 18; });
    const life::IdList ending = rows([](const EventParameter& row, const life::Range&) { return row.isOverType(); });
    ASSERT_GE(scenes.size(), 4U);
    ASSERT_FALSE(ending.empty());
    // Most lives meet the first at 25岁1月; the second so, but too few lives; the third at one month in only 40 % of
    // its lives; the fourth and the scene that ends her life at one month in every life, within her first year and at
    // her death.
    const int wide = scenes[0], rare = scenes[1], even = scenes[2], young = scenes[3];
    std::vector<LifeStory> lives(20, {.strategy = Strategy::Idle, .endAge = 40, .months = 1});
    for (std::size_t life = 0; life < lives.size(); ++life) {
        const int other = 600 + static_cast<int>(life);
        lives[life].firstMonths = {{wide, life < 12 ? 300 : other},
                                   {even, life < 8 ? 400 : other},
                                   {young, 18 * 12 + 5},
                                   {ending.front(), 1100}};
        if (life > 8) lives[life].firstMonths[rare] = 500;
    }
    std::ostringstream beats;
    writeReport(beats, lives);
    const std::string report = beats.str();
    EXPECT_NE(
        report.find("MISS  scenes past 18 that most of their lives meet first at one age and month (at most 0): 1\n"),
        std::string::npos)
        << report;
    EXPECT_NE(report.find("  05-events " + std::to_string(wide) + " [25岁1月] in 12 of 20 lives: "), std::string::npos);
    for (const int aside : {rare, even, young, ending.front()})
        EXPECT_EQ(report.find("  05-events " + std::to_string(aside) + " ["), std::string::npos) << aside;
    // 66 pairs of lives share the first, 55 the second and 28 the third, of 190 pairs.
    EXPECT_NE(report.find("ok    scenes that two lives meet first at the same age and month, on average (at most 15): "
                          "0.8\n"),
              std::string::npos);

    std::ostringstream echoes;
    writeReport(echoes,
                {{.endAge = 60, .months = 1, .again = {{"m28\t摇了三百杯。", 3}}, .twice = {{"m31\t咸了。", 5}}},
                 {.endAge = 80,
                  .months = 1,
                  .again = {{"m28\t摇了三百杯。", 1}, {"e55\t海边。", 2}},
                  .twice = {{"m31\t咸了。", 4}}},
                 {.endAge = 40, .months = 1, .again = {{"m22\t拍了一下午。", 100}}}});
    for (const char* line :
         {"ok    lines again within two years, in a life that reaches 60 (at most 3): 3\n",
          "MISS  lines twice in one month, in a life (at most 0): 3\n",
          "again within two years in a life that reaches 60, 6 times in 2 lives; the lines that do "
          "it most:\n       4  06-messages 28: 摇了三百杯。\n       2  05-events 55: 海边。\n  twice",
          "       9  06-messages 31: 咸了。\n"}) {
        EXPECT_NE(echoes.str().find(line), std::string::npos) << line;
    }
}

TEST(Autoplay, AScenesYearsCountWhereverTheyStand) {
    const Workbook workbook = shippedWorkbook();
    const runtime::RunScope run;
    life::GameAssetsManage::instance().myXLSData = workbook;
    ContinuityRules::setCurrent(ContinuityRules::parse("moment e80 e8\n"));
    const struct {
        int row;
        bool counts;
        const char* why;
    } cases[] = {
        {29, true, "a fallback whose ages stand in its conditions"},
        {274, true, "a man's scene of a range of ages"},
        {312, true, "a scene of her people's pass"},
        {13, true, "a yearly scene of her twenties to forties"},
        {78, true, "a fixed day that is named no moment"},
        {80, false, "a fixed day named a moment"},
        {8, false, "a yearly scene named a moment"},
        {368, false, "a scene of her first year whose draw runs on into the next"},
        {352, false, "a scene set off by an activity"},
        {1, false, "a scene that ends her life"},
    };
    for (const auto& row : cases) EXPECT_EQ(isRangeScene(life::EventParameter(row.row)), row.counts) << row.why;
    ContinuityRules::setCurrent(std::nullopt);
}

// Rows that tell one scene in the same words in different months are one scene to a reader, met first at the
// earliest of them.
TEST(Autoplay, RowsOfOneSceneInTheSameWordsCountAsOneMetAtTheEarliest) {
    const Workbook workbook = shippedWorkbook();
    const runtime::RunScope run;
    life::GameAssetsManage::instance().myXLSData = workbook;
    using life::EventParameter;
    std::map<std::string, int> byWords;
    int first = 0, second = 0;
    for (const int id : rowsWhere<EventParameter>([](const EventParameter& row) { return isRangeScene(row); })) {
        const EventParameter row(id);
        const auto [at, added] = byWords.try_emplace(row.getSheetString(life::EventCol::Body), id);
        if (added ||
            EventParameter(at->second).getSheetInt(life::EventCol::Month) == row.getSheetInt(life::EventCol::Month)) {
            continue;
        }
        first = at->second;
        second = id;
        break;
    }
    ASSERT_NE(second, 0) << "no scene is told in two months";
    const int month = EventParameter(first).getSheetInt(life::EventCol::Month);
    const int atThirty = 30 * 12 + month - 1;
    const std::string listed = "[30岁" + std::to_string(month) + "月] in 12 of 12 lives: ";
    const auto report = [&](bool otherEarlier) {
        std::vector<LifeStory> lives(12, {.strategy = Strategy::Idle, .endAge = 70, .months = 1});
        for (std::size_t life = 0; life < lives.size(); ++life) {
            const int other =
                otherEarlier ? 20 * 12 + 7 * static_cast<int>(life) : 40 * 12 + 13 * static_cast<int>(life);
            lives[life].firstMonths = {{first, atThirty}, {second, other}};
        }
        std::ostringstream out;
        writeReport(out, lives);
        return out.str();
    };
    // Every life meets the one row at 30 and the other, in its own words, later, each at another age: one scene,
    // which every life meets first at 30.
    const std::string later = report(false);
    EXPECT_NE(later.find(listed), std::string::npos) << later;
    EXPECT_NE(later.find("scenes that two lives meet first at the same age and month, on average (at most 15): 1\n"),
              std::string::npos)
        << later;
    // When the other comes earlier, each life met the scene first at another age, and nothing is shared.
    const std::string earlier = report(true);
    EXPECT_EQ(earlier.find(listed), std::string::npos) << earlier;
    EXPECT_NE(earlier.find("scenes that two lives meet first at the same age and month, on average (at most 15): 0\n"),
              std::string::npos)
        << earlier;
}

}  // namespace
}  // namespace autoplay
