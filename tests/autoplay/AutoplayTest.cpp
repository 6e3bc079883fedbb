#include <gtest/gtest.h>

#include <sstream>

#include "framework/data/XLSData.h"
#include "life/managers/GameAssetsManage.h"
#include "life/workbook/EmbeddedWorkbook.h"
#include "tools/autoplay/Lives.h"
#include "tools/autoplay/Report.h"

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

}  // namespace
}  // namespace autoplay
