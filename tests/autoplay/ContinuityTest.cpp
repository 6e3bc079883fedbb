#include <gtest/gtest.h>

#include <algorithm>

#include "tools/autoplay/Continuity.h"

namespace autoplay {
namespace {

constexpr const char* kRules = R"(# a comment
memory m60
proposal e284
follow e273 e272
recall m302 "粉色兔子"
season "木棉" 2-4 e9
season "落叶" 10-2
season "桂花" 9-11
first "头一回"
summary-never "无业游民"
name "柯与岑" "与岑"
)";

Seen seen(int months, char sheet, int row, std::string text, bool diary = true) {
    return {months, 18 + months / 12, months % 12 + 1, {sheet, row}, std::move(text), diary};
}

int count(const std::vector<std::string>& breaks, const std::string& kind) {
    return static_cast<int>(
        std::count_if(breaks.begin(), breaks.end(), [&](const auto& line) { return line.starts_with(kind + "\t"); }));
}

std::vector<std::string> breaksOf(const Chronicle& chronicle, const std::vector<Seen>& diary, const LifeEnd& end = {}) {
    return findBreaks(ContinuityRules::parse(kRules), chronicle, diary, {{7, "柯与岑"}}, end);
}

TEST(Continuity, AFriendIsNamedAfterHisDeathOnlyInMemories) {
    const Chronicle chronicle{.deaths = {{7, 100}}};
    const auto breaks = breaksOf(chronicle, {seen(100, 'm', 5, "柯与岑说有点困。"), seen(101, 'm', 60, "送别柯与岑。"),
                                             seen(103, 'm', 5, "与岑给音乐节写的章程。"), seen(104, 'm', 5, "晴。")});
    ASSERT_EQ(count(breaks, "dead friend"), 1);
    EXPECT_NE(breaks.front().find("[26岁8月]: 与岑给音乐节写的章程。"), std::string::npos) << breaks.front();
}

TEST(Continuity, ScenesKeepTheirDistanceInTime) {
    Chronicle chronicle{.marriageEnds = {40}};
    chronicle.shown = {seen(10, 'e', 272, "借个盆", false),        seen(20, 'e', 273, "盆盆回家", false),
                       seen(60, 'e', 272, "借个盆", false),        seen(73, 'e', 273, "盆盆回家", false),
                       seen(63, 'e', 284, "求婚", false),          seen(64, 'e', 284, "求婚", false),
                       seen(90, 'm', 302, "那只粉兔子给她", false)};
    const auto breaks = breaksOf(chronicle, {});
    EXPECT_EQ(count(breaks, "follow-up"), 1);  // 13 months after the second cause
    EXPECT_EQ(count(breaks, "proposal"), 1);   // 23 months after the end, and 24
    EXPECT_EQ(count(breaks, "recall"), 1);

    chronicle.shown.push_back(seen(80, 'm', 240, "她在一只粉色兔子玩偶前停了两秒", false));
    EXPECT_EQ(count(breaksOf(chronicle, {}), "recall"), 0);
}

TEST(Continuity, SeasonsRepeatsAndFirstTimesAreCountedOncePerSight) {
    std::vector<Seen> diary{seen(0, 'm', 86, "窗外有棵木棉。"),  // January
                            seen(1, 'm', 86, "窗外有棵木棉。"),  // February
                            seen(11, 'e', 9, "木棉落了一地。"),  // December, but a row let off
                            seen(13, 'm', 3, "落叶很厚。"),      // February, within 10-2
                            seen(20, 'm', 4, "头一回知道。"),   seen(30, 'm', 4, "头一回知道。")};
    // The box of the first line is the line itself; a date's box says more than its diary line.
    Chronicle chronicle{.shown = {seen(0, 'm', 86, "窗外有棵木棉。", false), seen(2, 'm', 209, "桂花开了。", false)}};
    diary.push_back(seen(2, 'm', 209, "与温叙在住院部花园约会!"));
    for (int month = 40; month < 61; ++month) diary.push_back(seen(month, 'm', 133, "这个月的收入到账了。"));
    const auto breaks = breaksOf(chronicle, diary);
    EXPECT_EQ(count(breaks, "season"), 2);
    EXPECT_EQ(count(breaks, "first time"), 1);
    EXPECT_EQ(count(breaks, "repeat"), 1);

    diary.pop_back();
    EXPECT_EQ(count(breaksOf(chronicle, diary), "repeat"), 0);
}

TEST(Continuity, TheSummaryHasNoZeroAndNoPayOfAJobLeft) {
    struct Case {
        LifeEnd end;
        int breaks;
    };
    for (const auto& [end, expected] :
         {Case{{"如今是9万0540，你有3个孩子。", false, true}, 0}, Case{{"你有0个孩子。", false, true}, 1},
          Case{{"月薪2万9232。", true, true}, 1}, Case{{"你填的是无业游民，月薪0。", false, false}, 3},
          Case{{"家底最厚的时候有10万。", false, false}, 0}}) {
        EXPECT_EQ(count(breaksOf({}, {}, end), "summary"), expected) << end.summary;
    }
}

TEST(Continuity, RulesThatCannotBeReadAreRefusedWithTheirLine) {
    for (const char* rules : {"follow e273", "season \"雪\" 13", "memory x5", "recall e1 \"open", "weather e1"}) {
        EXPECT_THROW(ContinuityRules::parse(std::string("# first\n") + rules), std::runtime_error) << rules;
    }
    try {
        ContinuityRules::parse("memory m1\nmemory q1");
    } catch (const std::runtime_error& fault) {
        EXPECT_EQ(std::string(fault.what()).rfind("line 2: ", 0), 0u) << fault.what();
    }
}

}  // namespace
}  // namespace autoplay
