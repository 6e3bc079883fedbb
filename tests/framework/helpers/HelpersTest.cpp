/*
 * Pins down the small helpers for packed texts, lists, random draws, money texts, time-outs and
 * collisions. Most are static functions, tested with a literal input and the exact result,
 * including how they treat malformed or empty input. Random results become repeatable through
 * draw, which has to be called before the helper that uses the numbers.
 */
#include "framework/helpers/CollisionV1.h"
#include "framework/helpers/StringTool.h"
#include "framework/helpers/SwitchNum.h"
#include "framework/helpers/Tool.h"
#include "framework/helpers/TxtColor.h"
#include "framework/settings/Switches.h"
#include "runtime/core/Scheduler.h"
#include "tests/support/RunTest.h"

namespace framework {
namespace {

using Ints = std::vector<int>;
using Pieces = ArrayTool::Pieces;

class HelpersTest : public support::RunTest {
protected:
    // Replaces the random source with a fixed list, handed out from the front. Asking for more
    // numbers than were given throws from at(), so a helper that starts to draw more often is
    // noticed.
    static void draw(std::vector<double> draws) {
        runtime::Random::instance().setSource([draws, next = 0U]() mutable { return draws.at(next++); });
    }
};

TEST_F(HelpersTest, PackedCells) {
    using Items = std::vector<PackedItem>;
    // Cells are split at '*' and pairs at '-'. The later 11 overwrites the earlier one, the
    // surplus 9 is ignored, and 13 is left out because it has no value.
    EXPECT_EQ(ArrayTool::getNewArray("11-5*12-3-9*11-6*13"), (std::map<int, std::string>{{11, "6"}, {12, "3"}}));
    EXPECT_TRUE(ArrayTool::getNewArray("").empty());
    // An empty cell still yields an empty item, so positions are kept, while the odd "x" at the
    // end has no partner and is dropped.
    EXPECT_EQ(ArrayTool::getNewArrayObject("1-2**3-4-f-50-x"), (Items{{"1", "2"}, {}, {"3", "4", "f", "50"}}));
    EXPECT_EQ(ArrayTool::getNewArrayObject(""), Items(1));
    // Here '+' separates the items and '*' the fields, which lets a negative value such as -2
    // through.
    EXPECT_EQ(ArrayTool::getNewArrayJC("10*500*9+11*-2"), (Items{{"10", "500"}, {"11", "-2"}}));
    EXPECT_EQ(ArrayTool::getStringToArray1("a:b, c"), (std::vector<Pieces>{{"a", "b"}, {" c"}}));
    draw({0.99, 0.5});
    // Even with 0.99 as the first draw "3-7" gives 6 and not 7, and a text without a second number
    // gives 0.
    EXPECT_EQ(ArrayTool::getStringToArrayToRandomInt("3-7"), 6);
    EXPECT_EQ(ArrayTool::getStringToArrayToRandomInt("3"), 0);
}

TEST_F(HelpersTest, ListsCompareTextsAndNumbersLoosely) {
    EXPECT_TRUE(ArrayTool::hasID(Pieces{"1", "5"}, 5));
    EXPECT_FALSE(ArrayTool::isSame(Ints{1, 2}, 2));
    EXPECT_TRUE(ArrayTool::isSameArray(Ints{1, 2}, Pieces{"2"}));
    EXPECT_TRUE(ArrayTool::isArray2HasID(std::vector<Pieces>{{"1"}, {"2.5"}}, 2));
    // Both ends belong to the range, and a list without a second entry has no range at all.
    EXPECT_TRUE(ArrayTool::isMaxMin(Pieces{"9", "30"}, 30));
    EXPECT_FALSE(ArrayTool::isMaxMin(Pieces{"9", "30"}, 30.5));
    EXPECT_FALSE(ArrayTool::isMaxMin(Pieces{"9"}, 9));
    // Each value is cut to a whole number before adding, 1+1, since cutting the sum 3.8 would give
    // 3.
    EXPECT_EQ(ArrayTool::getArrayAllAddValue(std::vector{1.9, 1.9}), 2);
    EXPECT_EQ(ArrayTool::removeSomeArray(Ints{2}, Pieces{"3", "2", "1"}), (Ints{3, 1}));
    EXPECT_EQ(ArrayTool::getABCD({3, 1, 3, 2, 1}), (Ints{3, 1, 2}));
    // Equal cards cancel out in pairs, wherever they stand in the list.
    EXPECT_EQ(ArrayTool::delSameCardAAA({1, 2, 2, 1, 5}), Ints{5});
    EXPECT_EQ(ArrayTool::getNumArray(23, 25), (Ints{23, 24, 25}));
    EXPECT_EQ(ArrayTool::splitNum(100'000'088), (Ints{50'000'000, 50'000'000, 50, 20, 10, 5, 2, 1}));

    Ints list{1, 3, 4, 3, 4};
    EXPECT_TRUE(ArrayTool::isSameArrayAAB(list));
    ArrayTool::removeKey(list, 4);
    EXPECT_EQ(list, (Ints{3, 4}));

    auto items = ArrayTool::getNewArrayJC("1*9+2*10+3*x+1*0");
    // Values are compared as numbers, so 10 comes before 9, and "x" keeps its place ahead of 0.
    // Removing ID 1 then takes the first match, 1*9, and leaves 1*0.
    ArrayTool::sortOnMax(items, &PackedItem::value);
    ArrayTool::removeArrayObjectID(items, 1);
    EXPECT_EQ(items, ArrayTool::getNewArrayJC("2*10+3*x+1*0"));
    // The result points into the list itself, so it is valid only as long as items isn't resized
    // or moved.
    EXPECT_EQ(ArrayTool::getObj(items, 3), &items[1]);
}

TEST_F(HelpersTest, RandomListsTakeTheirDrawsInOrder) {
    draw({0.9, 0.0, 0.4});
    EXPECT_EQ(SwitchNum::getRandomArr(3), (Ints{1, 0, 2}));
    // Read as percentages with one draw each, 0.5 just misses 50, 0.3 just misses 30, and 0.49 on
    // the next round hits 50, which is index 0. Rates that are all zero give -1.
    draw({0.5, 0.3, 0.49});
    EXPECT_EQ(ArrayTool::getRandomRate({50, 30}), 0);
    EXPECT_EQ(ArrayTool::getRandomRate({0, 0}), -1);
    draw({0.25, 0.75});
    EXPECT_EQ(SwitchNum::getTwoNum(2, 4), (Ints{1, 1, 3, 3}));
    draw({0.99, 0.99, 0.0, 0.4, 0.9});
    EXPECT_EQ(ArrayTool::getNumToMoreNum(11, 3), (Ints{5, 5, 1}));
    draw({0.5});
    // The replaced character takes three bytes in UTF-8, so the text must be cut by characters and
    // not by bytes.
    EXPECT_EQ(StringTool::getErrorString("栀屿语"), "栀_语");
    draw({0.7, 0.7});
    EXPECT_EQ(ArrayTool::getRandomID(Pieces{"a", "b", "c"}), "c");
    EXPECT_FALSE(ArrayTool::getRandomID(Pieces{}));
}

TEST_F(HelpersTest, Texts) {
    EXPECT_EQ(StringTool::getNumber("onM12"), 12);
    EXPECT_EQ(StringTool::getNumber("on1b"), 0);
    EXPECT_EQ(StringTool::getString("on1M23"), "onM");
    EXPECT_EQ(StringTool::getStringInt("a1 b2"), 12);
    // The surrounding white space goes too, and "../a" keeps its first dot because the match
    // starts at the second.
    EXPECT_EQ(StringTool::deleteAll("./", " ../a/./b\n"), ".a/b");
    // Inserted text isn't searched again, or "aa" would grow further, and an empty key is passed
    // over.
    EXPECT_EQ(StringTool::replaceObj("a-a", {{"a", "aa"}, {"", "x"}, {"-", ""}}), "aaaa");
    EXPECT_EQ(TxtColor::getR(25), "<font color='#FF0000'>25</font>");
    EXPECT_EQ(TxtColor::getTopString("x", "2"), TxtColor::getT("x"));
    EXPECT_EQ(TxtColor::getTopString("x", 4), "x");
}

TEST_F(HelpersTest, Money) {
    // Fractions are cut and not rounded, so 9999.9 stays below the first unit. Type 1 keeps two
    // parts that aren't zero: 123456789 loses its 6789, while 100000123 has nothing in the middle
    // and keeps its 123.
    const std::vector<std::tuple<double, int, const char*>> cases{{0, 0, "0"},
                                                                  {-5, 0, ""},
                                                                  {0.5, 0, "0"},
                                                                  {9999.9, 0, "9999"},
                                                                  {10000, 0, "1万"},
                                                                  {100000123, 1, "1亿123"},
                                                                  {1e12, 0, "10000亿"},
                                                                  {123456789, 0, "1亿2345万6789"},
                                                                  {123456789, 1, "1亿2345万"}};
    for (const auto& [value, type, text] : cases) EXPECT_EQ(NumberTool::getNumToWString(value, type), text);
    Switches::instance().language = Switches::kEnglish;
    EXPECT_EQ(NumberTool::getNumToWString(-123456.5), "-123456.5");

    // Two steps of 1.05 make 110.25, which is cut to 110.
    EXPECT_EQ(NumberTool::getNumberRateValue(100, 2, 1.05), 110);
    EXPECT_EQ(NumberTool::getBS(35, 10), 3);
    EXPECT_EQ(NumberTool::getBS(5, 0), 10);
}

TEST_F(HelpersTest, ATimeOutRunsOnceUnlessCancelled) {
    std::string ran;
    Tool::instance().addTimeOutBackFun([&] { ran += "kept"; }, 100);
    Tool::instance().delTimeOutBackFun(Tool::instance().addTimeOutBackFun([&] { ran += "cancelled"; }, 100));
    // Five times the delay goes by, so a time-out that repeated would show up as more than one
    // "kept".
    runtime::Scheduler::instance().advance(500);
    EXPECT_EQ(ran, "kept");
}

TEST_F(HelpersTest, Collisions) {
    const auto field = std::make_shared<runtime::Sprite>();
    const auto box = [](double x, double y) {
        auto sprite = std::make_shared<runtime::Sprite>();
        sprite->graphics().fillRect({0, 0, 10, 10}, 0);
        sprite->setPosition({x, y});
        return sprite;
    };
    const auto right = box(50, 0);
    const auto left = box(-20, 0);
    field->addChild(right);
    field->addChild(left);
    CollisionV1::setHitList(*field);
    // The result runs from left to right, although right was added first. The box touches neither
    // of them; sharing their row is enough, just as getHitArrayY accepts a shared column.
    EXPECT_EQ(CollisionV1::getHitArray(*box(30, 0)), (CollisionV1::Objects{left, right}));
    EXPECT_EQ(CollisionV1::getHitArrayY(*box(50, 30)), CollisionV1::Objects{right});
    EXPECT_FALSE(CollisionV1::isHasObj(30, 0));

    // A box at 40 ends exactly where right begins, and touching edges are no hit; one unit further
    // is.
    EXPECT_FALSE(CollisionV1::hitTest(*box(40, 0), *right));
    EXPECT_TRUE(CollisionV1::hitTest(*box(41, 0), *right));
    EXPECT_TRUE(CollisionV1::hitTestAmong(*box(36, 0), *right));
    EXPECT_FALSE(CollisionV1::hitTestAmong(*box(55, 0), *right));

    // Moving the field puts right at 150..160 globally while its own x stays 50. The loose box at
    // 145..155 overlaps it only when global positions are compared.
    field->setX(100);
    EXPECT_TRUE(CollisionV1::hitTestObject(*box(145, 0), *right));
    EXPECT_TRUE(CollisionV1::getDistance(*box(145, 0), *right));
    EXPECT_FALSE(CollisionV1::isToDistance(*box(145, 0), *right));
}

}  // namespace
}  // namespace framework
