/*
 * Checks the continuity rules of a played life: rule text is parsed into ContinuityRules, small
 * hand-made lives are run against it, and what comes back is compared with the expected breaks.
 * Sights are built with seen(), or with met() where order or her state decides, and go to
 * findBreaks(), often through breaksOf(), which supplies the shared kRules. A break is one string
 * that starts with its kind and a tab, so count() can sum them by kind. Some tests parse rules of
 * their own, which keeps kRules out of their counts. findEchoes() and findUntold() are called
 * directly and return results of another shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tools/autoplay/Continuity.h"

namespace autoplay {
namespace {

// Shared by the tests that parse no rules of their own. A row is a sheet letter and a number,
// m88-89 covers both rows, and quoted text is looked for in a line's words. All of these rules
// apply to each life given to breaksOf(), so a sample line that happens to hold 木棉 in the wrong
// month adds a break; that matters where a test reads breaks.front() or the total size.
constexpr const char* kRules = R"(# a comment
needs husband:与岑 e501 "他的吉他"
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
after e204 m88-89
after m271 e332
once e254 m100
needs job e67 "全办公室"
needs single e327
needs age:18-65 m88
needs no-children m88
needs no-baby e93
needs savings:0-99999 m89
needs attr:170:1-2 e500 "旧船票"
needs no-husband:柯与岑 e502
fixed m274
summary-tells jz
summary-tells oldAllGold allGold
game-word "名姝模式"
screen "商店"
)";

// Months count from the January in which she is 18: 0 is 18岁1月, and 103 gives 18 + 103 / 12 = 26
// and 103 % 12 + 1 = 8, printed as 26岁8月. With diary false the sight is a box she was shown, not a
// written line. Order and state are not set here; use met() when either decides the result.
Seen seen(int months, char sheet, int row, std::string text, bool diary = true) {
    return {months, 18 + months / 12, months % 12 + 1, {sheet, row}, std::move(text), diary};
}

// The tab closes the kind, so a kind whose name merely begins with the one asked for is not
// counted.
int count(const std::vector<std::string>& breaks, const std::string& kind) {
    return static_cast<int>(
        std::count_if(breaks.begin(), breaks.end(), [&](const auto& line) { return line.starts_with(kind + "\t"); }));
}

/// The same, in the order in which it was met, and with how she stood then.
Seen met(int order, int months, char sheet, int row, std::string text, bool diary = true, State state = {}) {
    Seen sight = seen(months, sheet, row, std::move(text), diary);
    // Sights of one month have the same months value, so only the order tells which of them came
    // first.
    sight.order = order;
    sight.state = state;
    return sight;
}

/// A line seen in a state, with how many breaks of its needs and of its words it makes.
struct StateCase {
    const char* what;
    Seen line;
    // The two counts are independent. Needs holds her state against what the row asks for; words
    // asks whether the row declares the state that its wording implies, whatever state she is in.
    // A line can pass one and fail the other.
    int needs;
    int words;
};

// The array is taken by reference so that its length is deduced from the table. Each line is
// judged as a whole diary of its own, with no chronicle, friends or screens, so no case can excuse
// or spoil another.
template <std::size_t N>
void expectStateBreaks(const ContinuityRules& rules, const StateCase (&cases)[N]) {
    for (const auto& [what, line, needs, words] : cases) {
        const auto breaks = findBreaks(rules, {}, {line}, {}, {});
        EXPECT_EQ(count(breaks, "needs"), needs) << what;
        EXPECT_EQ(count(breaks, "state words"), words) << what;
    }
}

// The number 7 ties the friend's name to an entry of Chronicle::deaths such as {7, 100}; a death
// under another number would not be his.
std::vector<std::string> breaksOf(const Chronicle& chronicle, const std::vector<Seen>& diary, const LifeEnd& end = {},
                                  const ScreenWords& screens = {}) {
    return findBreaks(ContinuityRules::parse(kRules), chronicle, diary, {{7, "柯与岑"}}, end, screens);
}

// He dies in month 100. A line of that same month may still name him, and m60 may do so later
// because the rules call it a memory. Month 103 says only 与岑, which is caught through the name
// rule that makes it another name of 柯与岑. Month 104 names nobody.
TEST(Continuity, AFriendIsNamedAfterHisDeathOnlyInMemories) {
    const Chronicle chronicle{.deaths = {{7, 100}}};
    const auto breaks = breaksOf(chronicle, {seen(100, 'm', 5, "柯与岑说有点困。"), seen(101, 'm', 60, "送别柯与岑。"),
                                             seen(103, 'm', 5, "与岑给音乐节写的章程。"), seen(104, 'm', 5, "晴。")});
    // Asserted, not just expected: the test must end here when the list is empty, since front()
    // below needs an element.
    ASSERT_EQ(count(breaks, "dead friend"), 1);
    EXPECT_NE(breaks.front().find("[26岁8月]: 与岑给音乐节写的章程。"), std::string::npos) << breaks.front();
}

TEST(Continuity, ScenesKeepTheirDistanceInTime) {
    // The first e273 passes, as month 20 is 10 months after its cause in month 10. Of the
    // proposals only month 76 passes, 36 months after the marriage ended and 12 after the proposal
    // before it. The recall in month 90 breaks because no earlier box holds 粉色兔子; its own 粉兔子 is
    // not the same words.
    Chronicle chronicle{.marriageEnds = {40}};
    chronicle.shown = {seen(10, 'e', 272, "借个盆", false), seen(20, 'e', 273, "盆盆回家", false),
                       seen(60, 'e', 272, "借个盆", false), seen(73, 'e', 273, "盆盆回家", false),
                       seen(63, 'e', 284, "求婚", false),   seen(64, 'e', 284, "求婚", false),
                       seen(76, 'e', 284, "求婚", false),   seen(90, 'm', 302, "那只粉兔子给她", false)};
    const auto breaks = breaksOf(chronicle, {});
    EXPECT_EQ(count(breaks, "follow-up"), 1);  // 13 months after the second cause
    // 23 months after the end, and 24 but a month after another; the third a year after the second
    EXPECT_EQ(count(breaks, "proposal"), 2);
    EXPECT_EQ(count(breaks, "recall"), 1);

    // Appended behind the month 90 line but dated month 80, so the recall is satisfied by the
    // month of a sight and not by its place in the list.
    chronicle.shown.push_back(seen(80, 'm', 240, "她在一只粉色兔子玩偶前停了两秒", false));
    EXPECT_EQ(count(breaksOf(chronicle, {}), "recall"), 0);
}

// The two season breaks are month 0, where the diary line and its box hold the same text and count
// once, and month 2, a March, where 桂花 stands only in the box. 落叶 in February passes because 10-2
// runs over the new year. 头一回 breaks at its second sight, in month 30, not at its first.
TEST(Continuity, SeasonsRepeatsAndFirstTimesAreCountedOncePerSight) {
    std::vector<Seen> diary{seen(0, 'm', 86, "窗外有棵木棉。"),  // January
                            seen(1, 'm', 86, "窗外有棵木棉。"),  // February
                            seen(11, 'e', 9, "木棉落了一地。"),  // December, but a row let off
                            seen(13, 'm', 3, "落叶很厚。"),      // February, within 10-2
                            seen(20, 'm', 4, "头一回知道。"),   seen(30, 'm', 4, "头一回知道。")};
    // The box of the first line is the line itself; a date's box says more than its diary line.
    Chronicle chronicle{.shown = {seen(0, 'm', 86, "窗外有棵木棉。", false), seen(2, 'm', 209, "桂花开了。", false)}};
    diary.push_back(seen(2, 'm', 209, "与温叙在住院部花园约会!"));
    // Months 40 to 60 give 21 equal lines. Together they make one repeat break, not one for each
    // line too many.
    for (int month = 40; month < 61; ++month) diary.push_back(seen(month, 'm', 133, "这个月的收入到账了。"));
    const auto breaks = breaksOf(chronicle, diary);
    EXPECT_EQ(count(breaks, "season"), 2);
    EXPECT_EQ(count(breaks, "first time"), 1);
    EXPECT_EQ(count(breaks, "repeat"), 1);

    // Takes away the last income line and leaves 20, which pass. The loop has to stay the last
    // thing that adds to the diary, or this would remove some other line.
    diary.pop_back();
    EXPECT_EQ(count(breaksOf(chronicle, diary), "repeat"), 0);
}

// Either m88 or m89 before e204 is enough, and m271 has to come after e332. Within one month the
// order field decides. Written lines are held against written lines and boxes against boxes: in
// two of the wedding cases the boxes run 1, 2 as they should, yet the one whose diary has the
// wedding at 3 and the proposal at 4 still breaks.
TEST(Continuity, WhatCameOfSomethingComesAfterItInTheOrderSheMetThem) {
    struct Case {
        const char* what;
        std::vector<Seen> diary;
        std::vector<Seen> shown;
        int breaks;
    };
    const Case cases[] = {
        {"bought, then the housewarming", {met(1, 20, 'm', 89, "首付交完"), met(2, 20, 'e', 204, "挂钟")}, {}, 0},
        {"the housewarming first", {met(1, 20, 'e', 204, "挂钟"), met(2, 20, 'm', 88, "二十八平米")}, {}, 1},
        {"in a later month", {met(1, 20, 'm', 88, "二十八平米"), met(2, 21, 'e', 204, "挂钟")}, {}, 0},
        {"with no purchase at all", {met(1, 20, 'e', 204, "挂钟")}, {}, 1},
        // A purchase of an earlier month does not excuse one written after its housewarming.
        {"the second purchase",
         {met(1, 10, 'm', 88, "二十八平米"), met(2, 20, 'e', 204, "挂钟"), met(3, 20, 'm', 89, "首付交完")},
         {},
         1},
        // The proposal's box came first, and its line is written after the wedding, which the diary does not keep.
        {"the wedding shown after the proposal",
         {met(3, 30, 'e', 332, "帮个忙？ 与岑等的")},
         {met(1, 30, 'e', 332, "帮个忙？", false), met(2, 30, 'm', 271, "该来的人都来了", false)},
         0},
        {"the wedding kept in the diary before the proposal's line",
         {met(3, 30, 'm', 271, "该来的人都来了"), met(4, 30, 'e', 332, "帮个忙？ 与岑等的")},
         {met(1, 30, 'e', 332, "帮个忙？", false), met(2, 30, 'm', 271, "该来的人都来了", false)},
         1},
        {"the wedding written first",
         {met(1, 30, 'm', 271, "该来的人都来了"), met(2, 30, 'e', 332, "帮个忙？")},
         {},
         1},
    };
    for (const auto& [what, diary, shown, expected] : cases) {
        EXPECT_EQ(count(breaksOf({.shown = shown}, diary), "order"), expected) << what;
    }
}

// Distance in time is no excuse here: the e254 boxes lie 60 and 40 months apart and each return
// counts. What has to be equal is both the row and the whole text.
TEST(Continuity, AOnceForEachSceneIsNotSaidAgainWordForWord) {
    const Chronicle chronicle{.shown = {met(1, 200, 'e', 254, "你往孩子的箱子里塞了太多东西", false),
                                        met(2, 260, 'e', 254, "你往孩子的箱子里塞了太多东西", false),
                                        met(3, 300, 'e', 254, "你往孩子的箱子里塞了太多东西", false),
                                        met(4, 40, 'm', 100, "你拍拍方向盘：争气点。", false),
                                        met(5, 90, 'm', 100, "前任车主留了一张洗车卡", false)}};
    EXPECT_EQ(count(breaksOf(chronicle, {}), "once"), 2);  // the second and the third child; two cars, two texts

    // A row that shows no box is read from the diary.
    const std::vector<Seen> diary{met(1, 50, 'm', 100, "争气点。"), met(2, 60, 'm', 100, "争气点。")};
    EXPECT_EQ(count(breaksOf({}, diary), "once"), 1);
}

// A need hangs on rows, on words or on both: job is asked of e67 and also of a line that says
// 全办公室, which is how e65 comes to break. Each unmet need counts by itself, so one line can give
// two. Ranges include their ends, so savings of 99'999 pass 0-99999.
TEST(Continuity, ALineNeedsTheStateSheWasInWhenSheMetIt) {
    // Only what is true of her is named; fields left out keep their defaults, which the cases rely
    // on for single and childless.
    const State employed{.age = 30, .job = true, .worked = true};
    const State wed{.age = 70, .worked = true, .married = true, .children = true, .home = true};
    struct Case {
        const char* what;
        Seen line;
        int breaks;
    };
    const Case cases[] = {
        {"colleagues while employed", met(1, 0, 'e', 67, "同事说你肯定不行", true, employed), 0},
        {"colleagues without a job", met(1, 0, 'e', 67, "同事说你肯定不行", true, {.age = 30, .worked = true}), 1},
        {"a line by its text", met(1, 0, 'e', 65, "全办公室都认识了你妈", true, {.age = 30}), 1},
        {"his visit while married", met(1, 0, 'e', 327, "两个月没出门", true, wed), 1},
        {"his visit while single", met(1, 0, 'e', 327, "两个月没出门", true, employed), 0},
        // Two needs of one row: too old, and with children.
        {"the sixth floor at seventy", met(1, 0, 'm', 88, "六楼，没有电梯", true, wed), 2},
        {"the sixth floor at thirty", met(1, 0, 'm', 88, "六楼，没有电梯", true, employed), 0},
        {"a few coins left", met(1, 0, 'm', 89, "卡里只剩零头", true, {.age = 30, .savings = 99'999}), 0},
        {"seven figures left", met(1, 0, 'm', 89, "卡里只剩零头", true, {.age = 30, .savings = 1'200'000}), 1},
        {"a trip alone with a baby",
         met(1, 0, 'e', 93, "一个人去了", true, {.age = 33, .children = true, .baby = true}), 1},
        {"a trip alone once the child is two", met(1, 0, 'e', 93, "一个人去了", true, {.age = 33, .children = true}),
         0},
    };
    for (const auto& [what, line, expected] : cases) {
        EXPECT_EQ(count(breaksOf({}, {line}), "needs"), expected) << what;
    }

    // She answered the box while still single and was married by the time its line was written.
    const Chronicle asked{.shown = {met(1, 0, 'e', 327, "两个月没出门", false, employed)}};
    // The need is judged by the state of the box, order 1, and not by that of the line written at
    // order 2. Judged by the later state, in which she is married, the need for a single woman
    // would fail.
    EXPECT_EQ(count(breaksOf(asked, {met(2, 0, 'e', 327, "两个月没出门 （去了）", true, wed)}), "needs"), 0);
}

// Attribute 170 has to be 1 or 2, so 2 passes and 3 does not, and an attribute missing from her
// state fails the need just as a wrong value does. A husband need compares the man, not the
// spelling: the rule says 与岑 and her state says 柯与岑. Having no husband fails it as well.
TEST(Continuity, ALineNeedsAnAttributeInRangeOrHerHusbandAsHeIs) {
    const State flagged{.age = 40, .attributes = {{170, 2}}};
    const State unflagged{.age = 40, .attributes = {{170, 3}, {171, 1}}};
    const State wed{.age = 40, .married = true, .husbands = {"柯与岑"}};
    const State otherwise{.age = 40, .married = true, .husbands = {"麦冬"}};
    struct Case {
        const char* what;
        Seen line;
        int breaks;
    };
    const Case cases[] = {
        {"the flag within its range", met(1, 0, 'e', 500, "船票", true, flagged), 0},
        {"the flag above its range", met(1, 0, 'e', 500, "船票", true, unflagged), 1},
        {"the flag never set", met(1, 0, 'e', 500, "船票", true, {.age = 40}), 1},
        {"an attribute by a text", met(1, 0, 'm', 9, "一张旧船票", true, unflagged), 1},
        // Named by another of his names, and the name line comes after the need.
        {"his guitar while he is her husband", met(1, 0, 'e', 501, "琴弦", true, wed), 0},
        {"his guitar while another man is", met(1, 0, 'e', 501, "琴弦", true, otherwise), 1},
        {"his guitar while she is single", met(1, 0, 'm', 9, "他的吉他", true, {.age = 40}), 1},
        {"not her husband while he is", met(1, 0, 'e', 502, "初见", true, wed), 1},
        {"not her husband while another man is", met(1, 0, 'e', 502, "初见", true, otherwise), 0},
    };
    for (const auto& [what, line, expected] : cases) {
        EXPECT_EQ(count(breaksOf({}, {line}), "needs"), expected) << what;
    }
    // Her state asks only for the attributes that the rules need.
    EXPECT_EQ(ContinuityRules::parse(kRules).attributes, std::set<int>{170});
}

// A row must ask for at least as much as its word implies. 刚来栀屿 belongs to ages 18-30: e54 asks
// for 18-22, which lies inside, but e57 asks for 18-40 and could show the word at 35. Rows listed
// after the words, here e61, are let off. The m9 line passes through its text, because 全办公室 itself
// carries the need for attribute 181.
TEST(Continuity, AWordOfAStateComesOnlyFromARowThatNeedsIt) {
    const ContinuityRules rules = ContinuityRules::parse(R"(
needs attr:181:1-1 e52 "全办公室"
needs job e52 e55
needs age:18-22 e54
needs age:18-40 e57
needs married e195
needs husband:与岑 e640
words attr:181:1-1 "部门" "同事" e61
words age:18-30 "刚来栀屿"
words married "你丈夫"
words husband:柯与岑 "与岑的琴"
name "柯与岑" "与岑"
)");
    struct Case {
        const char* what;
        Seen line;
        int breaks;
    };
    // Whatever her state: the row must declare it, and the needs check tests it.
    const Case cases[] = {
        {"an office word from a row that needs an office", seen(1, 'e', 52, "部门聚餐"), 0},
        {"an office word from a row that needs only a job", seen(1, 'e', 55, "组里的同事"), 1},
        {"an office word in a row where it means her mother's colleague", seen(1, 'e', 61, "妈妈的同事"), 0},
        {"an office word in a line that a text needs", seen(1, 'm', 9, "全办公室的同事"), 0},
        {"a newcomer's word from a row that needs a narrower age", seen(1, 'e', 54, "刚来栀屿"), 0},
        {"a newcomer's word from a row that needs a wider age", seen(1, 'e', 57, "刚来栀屿"), 1},
        {"a newcomer's word from a row that needs none", seen(1, 'e', 56, "刚来栀屿那年"), 1},
        {"her husband from a married row", seen(1, 'e', 195, "你丈夫"), 0},
        {"her husband from another row", seen(1, 'e', 196, "你丈夫"), 1},
        {"his guitar from the row that needs him by another name", seen(1, 'e', 640, "与岑的琴"), 0},
        {"his guitar from another row", seen(1, 'e', 641, "与岑的琴"), 1},
    };
    for (const auto& [what, line, expected] : cases) {
        const auto breaks = findBreaks(rules, {}, {line}, {}, {});
        EXPECT_EQ(count(breaks, "state words"), expected) << what;
    }
    // Pins the whole text of a break: kind, tab, the need as the rule writes it, the word, the
    // sheet and row, her age and month, then the line. Month 1 prints as 18岁2月. Whoever changes
    // this format has to change the expected string too.
    const auto breaks = findBreaks(rules, {}, {seen(1, 'e', 55, "组里的同事开会")}, {}, {});
    EXPECT_NE(std::find(breaks.begin(), breaks.end(),
                        "state words\tattr:181:1-1 \"同事\": 05-events 55 [18岁2月]: 组里的同事开会"),
              breaks.end());
}

// Widowed and divorced tell how her last marriage ended, and a new marriage does away with them,
// while formers still holds the earlier man. So the woman married again fails the widow's row e10
// but passes e12, which asks only that 与岑 was once her husband.
TEST(Continuity, ALineNeedsHerFormerHusbandsAndHowHerLastMarriageEnded) {
    const ContinuityRules rules = ContinuityRules::parse(R"(
needs widowed e10
needs divorced e11
needs former:与岑 e12
needs no-former:与岑 e13
needs children:2-9 e14
words former "前夫"
words widowed "守寡"
words children:2-9 "老大"
name "柯与岑" "与岑"
)");
    const State widow{.age = 50, .widowed = true, .formers = {"柯与岑"}};
    const State divorcee{.age = 50, .divorced = true, .formers = {"麦冬"}};
    const State remarried{.age = 50, .married = true, .husbands = {"温叙"}, .formers = {"柯与岑"}};
    // With two children e15 fits her state but declares no need, so only the word check breaks.
    // With one child e14 is the reverse: the row declares children:2-9, which satisfies the word
    // check, and her state fails the need.
    const State two{.age = 40, .children = true, .childCount = 2};
    const State one{.age = 40, .children = true, .childCount = 1};
    const StateCase cases[] = {
        {"a widow's line for a widow", met(1, 0, 'e', 10, "他走后", true, widow), 0, 0},
        {"a widow's line for a divorced woman", met(1, 0, 'e', 10, "他走后", true, divorcee), 1, 0},
        {"a widow's line for a woman married again", met(1, 0, 'e', 10, "他走后", true, remarried), 1, 0},
        {"a divorced woman's line for a divorced woman", met(1, 0, 'e', 11, "搬走", true, divorcee), 0, 0},
        {"a divorced woman's line for a widow", met(1, 0, 'e', 11, "搬走", true, widow), 1, 0},
        {"his line once he was her husband, married again", met(1, 0, 'e', 12, "旧琴", true, remarried), 0, 0},
        {"his line while another was", met(1, 0, 'e', 12, "旧琴", true, divorcee), 1, 0},
        {"a stranger's line for his former wife", met(1, 0, 'e', 13, "初见", true, widow), 1, 0},
        // 前夫 from rows that need a widow, a divorce or that man; from any other row it stops the check.
        {"前夫 from a widow's row", met(1, 0, 'e', 10, "前夫的旧琴", true, widow), 0, 0},
        {"前夫 from a divorced woman's row", met(1, 0, 'e', 11, "前夫搬走了", true, divorcee), 0, 0},
        {"前夫 from his row", met(1, 0, 'e', 12, "前夫的琴", true, remarried), 0, 0},
        {"前夫 from a row that needs no former husband", met(1, 0, 'e', 13, "前夫", true, widow), 1, 1},
        {"守寡 from a divorced woman's row", met(1, 0, 'e', 11, "守寡", true, divorcee), 0, 1},
        {"the elder of two children", met(1, 0, 'e', 14, "老大的书包", true, two), 0, 0},
        {"the elder of one child", met(1, 0, 'e', 14, "老大的书包", true, one), 1, 0},
        {"the elder from a row that needs no second child", met(1, 0, 'e', 15, "老大的书包", true, two), 0, 1},
    };
    expectStateBreaks(rules, cases);
    // A need that takes an argument must have all of it: a name after former:, and for children
    // both ends of the range, the lower one first.
    for (const char* wrong : {"needs former: e1", "needs children:2 e1", "needs children:3-1 e1"})
        EXPECT_THROW(ContinuityRules::parse(wrong), std::runtime_error) << wrong;
}

TEST(Continuity, LinesSaidAgainWithinTwoYearsOrInTheSameMonthAreCounted) {
    // The two e55 lines are reached by their indices 7 and 8 below, so a line added ahead of them
    // moves those indices.
    std::vector<Seen> diary{seen(0, 'm', 28, "摇了三百杯。"),  seen(10, 'm', 28, "摇了三百杯。"),  // 10 months after
                            seen(40, 'm', 28, "摇了三百杯。"),  // 30 months after the last
                            seen(64, 'm', 28, "摇了三百杯。"),  // 24 months after
                            seen(5, 'm', 22, "拍了一下午。"),  seen(5, 'm', 22, "拍了一下午。"),
                            seen(5, 'm', 22, "拍了一下午。"),  seen(7, 'e', 55, "海边。 心情+3"),
                            seen(8, 'e', 55, "海边。 心情+5")};
    // The awards after an event's line differ; the line is the same.
    diary[7].body = diary[8].body = "海边。";
    // A line whose words the rules fix is not the writing's.
    for (int month = 0; month < 30; ++month) diary.push_back(seen(month, 'm', 274, "与许柚在海滨步道约会!"));
    const Echoes echoes = findEchoes(ContinuityRules::parse(kRules), diary);
    // Keys are the row, a tab and the line without its awards: the e55 texts differ but share one
    // body and so one key, while lines whose body the test leaves alone come out under their text.
    // For m28 the gaps are 10, 30 and 24 months; 10 and 24 count, 30 does not. The thirty m274
    // lines are absent because that row is fixed.
    const std::map<std::string, int> again{{"e55\t海边。", 1}, {"m22\t拍了一下午。", 2}, {"m28\t摇了三百杯。", 2}};
    EXPECT_EQ(echoes.again, again);
    // Three equal lines in month 5 are two returns, and these are counted here as well as under
    // again.
    const std::map<std::string, int> twice{{"m22\t拍了一下午。", 2}};
    EXPECT_EQ(echoes.twice, twice);
    EXPECT_TRUE(echoes.often.empty()) << "four times in a life is not too often";

    // A fifth and a sixth time, years apart, are each counted once.
    diary.push_back(seen(100, 'm', 28, "摇了三百杯。"));
    diary.push_back(seen(200, 'm', 28, "摇了三百杯。"));
    // Only sights beyond the fourth count, so six of them give 2.
    const std::map<std::string, int> often{{"m28\t摇了三百杯。", 2}};
    EXPECT_EQ(findEchoes(ContinuityRules::parse(kRules), diary).often, often);
}

// Names in named, and those of screen rules, count only inside 「」, so 医院 in a plain sentence
// passes; a quoted word that is no such name, like 低潮, passes too. Products and game words count
// without brackets. An opening 「 that is never closed names nothing.
TEST(Continuity, TheDiaryNamesNoMenuButtonOrRuleOfTheGame) {
    const ScreenWords screens{.named = {"医院", "资产/理财"}, .products = {"元气人设"}};
    struct Case {
        const char* line;
        int breaks;
    };
    for (const auto& [line, expected] :
         {Case{"不能再拖了。去「医院」看看。", 1}, Case{"「低潮」里挤满了人。", 0}, Case{"他在医院值夜班。", 0},
          Case{"元气人设到期了，你又做回了自己。", 1}, Case{"在主界面切换到名姝模式，「资产/理财」里会多出几扇门。", 1},
          Case{"去「商店」看看", 1}, Case{"与许柚在海滨步道约会!", 0}, Case{"一个「没有合上的", 0}}) {
        EXPECT_EQ(count(breaksOf({}, {seen(10, 'e', 219, line)}, {}, screens), "menu name"), expected) << line;
    }
    // A line that uses several names is one break that gives them all.
    const auto breaks =
        breaksOf({}, {seen(10, 'e', 219, "在主界面切换到名姝模式，「资产/理财」里会多出几扇门。")}, {}, screens);
    ASSERT_EQ(breaks.size(), 1u);
    // Bracketed names are listed first, although 名姝模式 comes earlier in the sentence.
    EXPECT_NE(breaks.front().find("「资产/理财」 名姝模式: "), std::string::npos) << breaks.front();
}

TEST(Continuity, TheSummaryHasNoZeroAndNoPayOfAJobLeft) {
    struct Case {
        // A fourth value, where given, is the summary before its figures are filled in. The
        // summary-tells rules look there for jz or allGold, since the finished text no longer
        // shows which figure stands where.
        LifeEnd end;
        int breaks;
    };
    // The zeros in 9万0540 and 10万 are digits of larger figures and pass; a 0 alone in a sentence
    // breaks. A figure after a label, as in 兼职：0次, passes as well, so the one break of 兼职：jz次 is
    // that it tells neither oldAllGold nor allGold; either would do. The case after it tells both
    // things required, and its break is the 0 in the sentence.
    for (const auto& [end, expected] :
         {Case{{"如今是9万0540，你有3个孩子。", false, true}, 0}, Case{{"你有0个孩子。", false, true}, 1},
          Case{{"月薪2万9232。", true, true}, 1}, Case{{"你填的是无业游民，月薪0。", false, false}, 3},
          Case{{"家底最厚的时候有10万。", false, false}, 0},
          // A line of figures reads right at 0.
          Case{{"兼职：0次 名下的房：0套　车：0辆", false, false, "兼职：jz次 家底：allGold"}, 0},
          Case{{"兼职：0次", false, false, "兼职：jz次"}, 1},
          Case{{"你做过0次兼职。", false, false, "你做过jz次兼职。 最厚时：oldAllGold"}, 1},
          // Too young to sum up: there are no lines to fill.
          Case{{"好好学习充实自己吧，你的人生还没有展开。", false, false, ""}, 0}}) {
        EXPECT_EQ(count(breaksOf({}, {}, end), "summary"), expected) << end.summary;
    }
}

// Each text of a row is tested by itself, and one of the rule's words is enough: 心理 alone clears
// row 88, while the second text of 87 holds neither word. A row for which the lookup returns no
// texts counts as one untold entry, so rows 87, 88 and 31 give three at the end.
TEST(Continuity, EachVariantOfAnActivitysLineTellsWhatSheDid) {
    const auto rules = ContinuityRules::parse("tells m87-88 \"咨询\" \"心理\"\ntells m31 \"锅\"");
    const std::map<int, std::vector<std::string>> sheet{{87, {"咨询师给你倒了杯水。", "窗台上的绿萝又长了一截。"}},
                                                        {88, {"你在心理室坐了一下午。"}},
                                                        {31, {"锅烧干了。", "红烧肉做咸了。"}}};
    const auto untold = findUntold(rules, [&](const RowRef& row) {
        const auto found = sheet.find(row.row);
        return found == sheet.end() ? std::vector<std::string>{} : found->second;
    });
    // The result follows the order of the rules, 87 before 31, not that of the map, which is
    // sorted by number.
    EXPECT_EQ(untold,
              (std::vector<std::string>{"06-messages 87: 窗台上的绿萝又长了一截。", "06-messages 31: 红烧肉做咸了。"}));
    // A row without a text tells nothing.
    EXPECT_EQ(findUntold(rules, [](const RowRef&) { return std::vector<std::string>{}; }).size(), 3u);
}

// A word passes when all the dwellings its row allows are among those the word fits. Row e75
// allows rented and flat, both within dorm, rented, flat, so 楼道 passes; e97 also allows house and
// breaks, even while she lives in a flat. A need for a home stands for flat or house, which suits
// 邻居家 but not 楼下.
TEST(Continuity, WhereSheLivesIsToldByTheWordsOfThatDwelling) {
    const ContinuityRules rules = ContinuityRules::parse(R"(
houses 74 76-79
needs lives:rented,flat e75
needs lives:rented,flat,house e97
needs home e204
needs no-home e525
words lives:dorm,rented,flat "楼道" "楼下" e587
words lives:rented,flat,house "邻居家" "电费"
)");
    EXPECT_EQ(rules.houses, (std::set<int>{74, 76, 77, 78, 79}));
    // Home is derived from the dwelling so that the two fields cannot contradict each other: she
    // owns a flat or a house, and nothing else counts as a home.
    const auto in = [](const std::string& dwelling) {
        return State{.age = 40, .home = dwelling == "flat" || dwelling == "house", .dwelling = dwelling};
    };
    const StateCase cases[] = {
        {"the stairs of a building, in her rented room", met(1, 1, 'e', 75, "楼道", true, in("rented")), 0, 0},
        {"the stairs of a building, in the flat she owns", met(1, 1, 'e', 75, "楼道", true, in("flat")), 0, 0},
        {"the stairs of a building, in her courtyard house", met(1, 1, 'e', 75, "楼道", true, in("house")), 1, 0},
        {"the stairs of a building, with nowhere to live", met(1, 1, 'e', 75, "楼道", true, in("none")), 1, 0},
        {"the stairs of a building from a row that fits a house", met(1, 1, 'e', 97, "楼道", true, in("flat")), 0, 1},
        {"the stairs of a building from a row that needs a home", met(1, 1, 'e', 204, "楼下", true, in("flat")), 0, 1},
        {"the stairs of a building from a row that needs nothing", met(1, 1, 'e', 3, "楼下", true, in("flat")), 0, 1},
        {"the stairs of the room she buys", met(1, 1, 'e', 587, "楼道", true, in("house")), 0, 0},
        {"a neighbour's house from a row that needs a home", met(1, 1, 'e', 204, "邻居家", true, in("house")), 0, 0},
        {"a neighbour's house from a row that fits any room", met(1, 1, 'e', 97, "邻居家", true, in("house")), 0, 0},
        {"the power bill from a row that needs no home", met(1, 1, 'e', 525, "电费", true, in("none")), 0, 1},
    };
    expectStateBreaks(rules, cases);
    // Refused are an empty or unknown dwelling, a gap between commas, and a houses line with no
    // rows, a range that runs backwards or a word in place of a number.
    for (const char* wrong : {"needs lives: e1", "needs lives:castle e1", "needs lives:flat,,tent e1", "houses",
                              "houses 79-74", "houses x"}) {
        EXPECT_THROW(ContinuityRules::parse(wrong), std::runtime_error) << wrong;
    }
}

// Each passage from a rented room, flat or house to none is one loss, and the first line after it
// has to be one of the listed rows. In the untold lease m136 is that first line, so m510 a month
// later comes too late. Leaving the dorm is no loss in this sense, and neither is going from a
// flat to a rented room, as she is never without a place.
TEST(Continuity, ALostRoomOrHomeIsToldByTheFirstLineThatFindsHerWithNowhere) {
    const ContinuityRules rules = ContinuityRules::parse("unhoused m509 m510");
    const auto in = [](const std::string& dwelling) { return State{.age = 30, .dwelling = dwelling}; };
    // The order doubles as the month, which puts the lines of a case one month apart in the order
    // they are listed.
    const auto line = [&](int order, int row, const std::string& dwelling) {
        return met(order, order, 'm', row, "一行", true, in(dwelling));
    };
    struct Case {
        const char* what;
        std::vector<Seen> diary;
        int breaks;
    };
    const Case cases[] = {
        {"a lease that ends, told", {line(1, 78, "rented"), line(2, 510, "none"), line(3, 136, "none")}, 0},
        {"a lease that ends, untold", {line(1, 78, "rented"), line(2, 136, "none"), line(3, 510, "none")}, 1},
        {"her only home sold, told", {line(1, 89, "flat"), line(2, 509, "none")}, 0},
        {"her house gone, untold", {line(1, 89, "house"), line(2, 30, "none")}, 1},
        {"the dorm left at the end of her student years", {line(1, 49, "dorm"), line(2, 136, "none")}, 0},
        {"a rented room taken and given up twice",
         {line(1, 78, "rented"), line(2, 510, "none"), line(3, 78, "rented"), line(4, 40, "none")},
         1},
        {"a home sold while she rents a room", {line(1, 89, "flat"), line(2, 40, "rented")}, 0},
    };
    for (const auto& [what, diary, expected] : cases) {
        EXPECT_EQ(count(findBreaks(rules, {}, diary, {}, {}), "unhoused"), expected) << what;
    }
    EXPECT_THROW(ContinuityRules::parse("unhoused"), std::runtime_error);
}

TEST(Continuity, RulesThatCannotBeReadAreRefusedWithTheirLine) {
    // Each entry spoils one thing: an unknown rule, sheet or need, a missing row, word or name, an
    // open quote, a month past 12, a range with one end or the wrong way round. Others have sound
    // parts in the wrong form or place: summary-tells takes bare names but game-word a quoted one,
    // tells wants its rows before its words, and words wants its rows after them.
    for (const char* rules : {"follow e273",
                              "season \"雪\" 13",
                              "memory x5",
                              "recall e1 \"open",
                              "weather e1",
                              "after e204",
                              "needs sleepy e1",
                              "needs age:30 e1",
                              "needs age:60-20 e1",
                              "needs height:1-2 e1",
                              "needs job",
                              "once",
                              "needs attr:170 e1",
                              "needs attr:170:5-1 e1",
                              "needs attr:x:1-2 e1",
                              "needs husband: e1",
                              "summary-tells \"jz\"",
                              "game-word 名姝",
                              "tells m87",
                              "tells \"咨询\"",
                              "tells e87 \"咨询\"",
                              "tells m87 \"咨询\" m88",
                              "words \"部门\"",
                              "words sleepy \"部门\"",
                              "words job e5",
                              "words job e5 \"部门\""}) {
        // The comment line put in front is skipped by the parser, so what throws is the rule under
        // test.
        EXPECT_THROW(ContinuityRules::parse(std::string("# first\n") + rules), std::runtime_error) << rules;
    }
    try {
        ContinuityRules::parse("memory m1\nmemory q1");
    } catch (const std::runtime_error& fault) {
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix. The first rule is sound, which makes the number that of the faulty line, counted
        // from 1.
        EXPECT_EQ(std::string(fault.what()).rfind("line 2: ", 0), 0u) << fault.what();
    }
}

}  // namespace
}  // namespace autoplay
