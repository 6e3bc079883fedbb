#include "runtime/input/Input.h"
#include "runtime/raster/PixelBox.h"
#include "runtime/render/MemoryScreen.h"
#include "runtime/system/SystemServices.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/Html.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"
#include "tests/support/Damage.h"
#include "tests/support/StageTest.h"

namespace runtime {
namespace {

class Text : public support::StageTest {
protected:
    /// A wrapping field at (100, 100) whose characters are 20 wide and whose lines are 30 high.
    TextField& addField(std::string_view html, double width, double height) const {
        const auto field = std::make_shared<TextField>(width, height, TextStyle{.size = 20, .lineHeight = 1.5});
        field->setName("txt");
        field->setPosition({100, 100});
        field->setWordWrap(true);
        field->setHtmlText(html);
        show(field);
        return *field;
    }

    /// The box around the pixels of one colour.
    PixelBox inkOf(Rgb color, double scale = 1) const {
        // Unites the unit squares of the pixels that match exactly, so blended edge pixels do not
        // count. The mask drops the top byte before comparing, and the box stays empty when
        // nothing matches.
        const Pixels screen = render(scale);
        PixelBox ink;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                if ((screen.at(x, y) & 0xFFFFFF) == color) ink = ink.united({x, y, x + 1, y + 1});
            }
        }
        return ink;
    }
};

TEST_F(Text, HtmlGivesRunsAndSurvivesWhatIsMalformed) {
    // The inner font gives no colour, so "c" keeps the red of the outer one and adds size and
    // weight. The third closing tag has nothing to close and is ignored, which leaves "d" plain.
    EXPECT_EQ(parseHtml("a<FONT color='#FF0000'>b<font size=\"30\"><b>c</b></font></font></font>d"),
              (std::vector<TextRun>{{"a"}, {"b", 0xFF0000}, {"c", 0xFF0000, 30, true}, {"d"}}));

    // Line ends of each kind become a single \r. A "<" that starts no tag and an entity that
    // cannot be read stay as written, while a tag cut off by the end of the text is dropped.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1\r\n2\n3<br>4", "1\r2\r3\r4"},         {"&lt;&amp;&#26624;&#x5C7F;", "<&栀屿"},
        {"体力<10 & 心情>5", "体力<10 & 心情>5"}, {"打字<font col", "打字"},
        {"<i>斜</i>&#;&bad;", "斜&#;&bad;"},
    };
    for (const auto& [html, plain] : cases) EXPECT_EQ(addField(html, 1, 1).text(), plain) << html;

    constexpr std::string_view kName = "<b>&amp;'\"<";
    EXPECT_EQ(addField("<font color='#FF0000'>" + escapeHtml(kName) + "</font>", 1, 1).text(), kName);
}

TEST_F(Text, Utf8RoundTripsAndReplacesBrokenBytes) {
    EXPECT_EQ(decodeUtf8("aé栀😀"), U"aé栀😀");
    EXPECT_EQ(encodeUtf8(U"aé栀😀"), "aé栀😀");
    // One replacement stands for each broken byte, not for each broken sequence: the truncated
    // pair E6 A0 gives two.
    EXPECT_EQ(decodeUtf8("\xC0\x80z\xFF\xE6\xA0"), U"\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD");
}

// Every lead byte with every second byte and a few third and fourth ones, behind runs of ASCII of each length, so that
// the quick path over ASCII meets each of them at every offset.
TEST_F(Text, Utf8IsRecognisedAsDecodingWouldFindIt) {
    // Repairing changes a text only where it is broken, so a text equal to its repaired form is
    // sound. This slower answer is the measure for isUtf8.
    const auto isSound = [](std::string_view text) { return validUtf8(text) == text; };
    for (const std::string_view ascii : {"", "abc", "abcdefg", "abcdefghijk"}) {
        for (int lead = 0x80; lead <= 0xFF; ++lead) {
            for (int second = 0; second <= 0xFF; ++second) {
                for (const char* rest : {"", "\x80", "\xBF", "\x80\x80", "\xBFz", "z"}) {
                    const std::string text =
                        std::string(ascii) + static_cast<char>(lead) + static_cast<char>(second) + rest + "tail";
                    ASSERT_EQ(isUtf8(text), isSound(text)) << text;
                }
            }
        }
    }
    EXPECT_TRUE(isUtf8("一二三四五六七八九十abcdefgh😀"));
    // ED A0 80 has the shape of a three-byte character but encodes the surrogate U+D800, which
    // UTF-8 forbids.
    EXPECT_FALSE(isUtf8("abcdefgh\xED\xA0\x80"));
}

// Four full characters fit into 80. In "一二三四。五" the stop may not begin a line, so 四 moves down
// with it; an opening bracket may not end a line and moves down itself. A number is kept whole
// unless it is longer than a line, and an empty paragraph still gives an empty line.
TEST_F(Text, LinesBreakByTheRulesForChinese) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"一二三四五六", "一二三四|五六|"},   {"一二三四。五", "一二三|四。五|"}, {"一二三四！”五", "一二三|四！”五|"},
        {"一二三四～五", "一二三|四～五|"},   {"一二三（四）", "一二三|（四）|"}, {"一二三12345", "一二三|12345|"},
        {"one two three", "one two |three|"}, {"12345678901", "1234567|8901|"},   {"一二三四\r\r五", "一二三四||五|"},
    };
    for (const auto& [text, expected] : cases) {
        const TextField& field = addField(text, 80, 100);
        std::string lines;
        for (int line = 0; line < field.numLines(); ++line) lines += field.lineText(line) + "|";
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(Text, AParagraphEndsInMoreThanOneLetterWhereItsLinesAreLongEnough) {
    struct Case {
        std::string_view text;
        double width;
        std::string_view lines;
    };
    // Six characters fit into 120. Seven would leave 七 alone, so 六 joins it; a closing 。 does not
    // count as a second letter. Eight already end in two letters and stay as filled. With only
    // four to a line, at width 80, a single last letter is accepted.
    const Case cases[] = {
        {"一二三四五六七", 120, "一二三四五|六七|"},
        {"一二三四五六七。", 120, "一二三四五|六七。|"},
        {"一二三四五六七八", 120, "一二三四五六|七八|"},
        {"一二三四五六七\r一二三四五六七", 120, "一二三四五|六七|一二三四五|六七|"},
        {"一二三四五", 80, "一二三四|五|"},
    };
    for (const auto& [text, width, expected] : cases) {
        const TextField& field = addField(text, width, 200);
        std::string lines;
        for (int line = 0; line < field.numLines(); ++line) lines += field.lineText(line) + "|";
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(Text, IsDrawnInColourWhereItsAlignmentSaysAtAnyScale) {
    TextField& field = addField("<font color='#FF0000'>■</font>", 200, 90);
    // Divides by the scale, so that the centre is in stage units and one expectation serves for
    // each scale.
    const auto centre = [this](double scale) { return inkOf(0xFF0000, scale).area().centre() * (1 / scale); };
    // The first cell spans 100 to 120 across and 100 to 130 down, hence the centre (110, 115).
    EXPECT_LT((centre(1) - Point{110, 115}).length(), 1.5);

    // The box is 200 by 90, so its middle is (200, 145). The red must survive the new style, as it
    // comes from the markup.
    field.setStyle({.size = 20, .align = TextAlign::Center, .verticalAlign = VerticalAlign::Middle});
    EXPECT_LT((centre(1) - Point{200, 145}).length(), 1.5);
    EXPECT_LT((centre(1.7) - Point{200, 145}).length(), 1.5);

    // The last cell spans 280 to 300, which puts the centre at 290. An outline of 3 on both sides
    // makes the green 6 wider than the red.
    field.setStyle({.size = 20, .align = TextAlign::Right, .outlineWidth = 3, .outlineColor = 0x00FF00});
    EXPECT_NEAR(centre(1).x, 290, 1.5);
    EXPECT_NEAR(inkOf(0x00FF00).width() - inkOf(0xFF0000).width(), 6, 1);
}

TEST_F(Text, IsLaidOutOnlyWhenNeededAndKeepsItsPictureWhileItIsTheSame) {
    TextField& field = addField("一\r二\r三", 100, 30);
    field.scrollToEnd();
    const Canvas before = stage().drawAll();
    // Equal markup must give an equal canvas even though it was set anew; the different text below
    // shows that the comparison can fail.
    field.setHtmlText("一\r二\r三");
    EXPECT_TRUE(stage().drawAll() == before);
    field.setText("四");
    EXPECT_FALSE(stage().drawAll() == before);
    EXPECT_EQ(runLongIfAlive<Fonts>(), nullptr);
}

TEST_F(Text, AutoSizeAndShrinkingMakeItFitAndFaultsAreFoundOtherwise) {
    // Three characters fit into 60, so five need two lines, 60 high in a box of 30. Passing the
    // field's name excuses that fault, but not the one that follows without wrapping, where a
    // single line of 100 is too wide.
    TextField& field = addField("一二三四五", 60, 30);
    EXPECT_EQ(textFaults().size(), 1u);
    EXPECT_TRUE(textFaults({"txt"}).empty());
    field.setWordWrap(false);
    EXPECT_EQ(textFaults({"txt"}).size(), 1u);

    // The box grows from 60 to 100 about its centre at 130, so its left edge moves to 80.
    field.setAutoSize(TextField::AutoSize::Center);
    EXPECT_EQ(field.boundsInParent(), (Rect{80, 100, 100, 30}));
    field.setAutoSize(TextField::AutoSize::None);
    field.setShrinkToFit(true);
    EXPECT_FALSE(field.isCutOff());
    // Guards against shrinking the text much further than the box demands.
    EXPECT_GT(field.textWidth(), 50);

    // The variation selector U+FE0F has no picture of its own and must not be reported, unlike the
    // private character after it.
    field.setText("😀\uFE0F\U0010FFF0");
    EXPECT_EQ(field.missingGlyphs(), "\U0010FFF0");
}

TEST_F(Text, ScrollsByDragAndWheelWithinItsLinesAndADragIsNoTap) {
    TextField& field = addField("1\r2\r3\r4\r5\r<font color='#FF0000'>■</font>\r", 100, 60);
    int taps = 0;
    const auto tapped = field.tapped.connect([&](const auto&) { ++taps; });
    // Six lines of 30 make 180, less the box of 60. The closing break adds no seventh line.
    EXPECT_EQ(field.maxScrollY(), 120);
    EXPECT_TRUE(inkOf(0xFF0000).empty());

    drag({150, 150}, {150, 110});
    // Moving the pointer after the release must not scroll any further.
    hover({150, 150});
    EXPECT_EQ(field.scrollY(), 40);
    EXPECT_EQ(taps, 0);
    // One wheel step moves 60, as the end of this test shows, so five steps from 40 would pass the
    // top and are held at 0.
    wheel({150, 150}, 5);
    EXPECT_EQ(field.scrollY(), 0);

    field.scrollToEnd();
    // The sixth line starts 150 down; scrolled by 120 it spans 130 to 160 on the stage, centred at
    // 145.
    EXPECT_NEAR(inkOf(0xFF0000).area().centre().y, 145, 1.5);
    wheel({150, 150}, 1);
    EXPECT_EQ(field.scrollY(), 60);
}

TEST_F(Text, ASelectionRunsOverLinesScrollsAndIsCopied) {
    TextField& field = addField("春夏<b>秋</b>冬\r风花\r雪月", 60, 60);
    field.setSelectable(true);
    // Puts a marker on the clipboard first, so that "nothing" in the result means that the request
    // copied no text.
    const auto copied = [] {
        SystemServices::instance().setClipboardText("nothing");
        Input::instance().copyRequested.emit();
        return SystemServices::instance().clipboardText();
    };
    // The lines are 春夏秋, 冬, 风花 and 雪月. The drag runs backwards from behind 冬 to the gap after 春,
    // and the wrap between 秋 and 冬 adds no line break to the copy.
    drag({150, 140}, {122, 110});
    EXPECT_EQ(copied(), "夏秋冬");
    EXPECT_EQ(colorAt(110, 101), Stage::kBackground);
    EXPECT_NE(colorAt(130, 101), Stage::kBackground);

    // Leaving the box at the bottom scrolls to the end while the selection grows. Here the breaks
    // are real paragraph ends and are copied as \n.
    drag({102, 140}, {118, 300});
    EXPECT_EQ(copied(), "冬\n风花\n雪");
    EXPECT_EQ(field.scrollY(), field.maxScrollY());
    // Scrolled by 60, the line of 冬 would begin at 70, above the box's top edge at 100.
    EXPECT_EQ(colorAt(110, 71), Stage::kBackground) << "what has scrolled out of the box is not marked";
    tapAt({0, 0});
    EXPECT_EQ(copied(), "nothing");
}

TEST_F(Text, IsEditedAtTheCaretUpToItsLimitInCharacters) {
    TextField& field = addField("林夏", 200, 30);
    tap("txt");
    EXPECT_THROW(type("x"), support::DriverError);

    field.setEditable(true);
    field.setMaxChars(5);
    // Sets the caret between 林 and 夏, whose border is at 120.
    tapAt({122, 110});
    // Text being composed shows in the line but is not yet part of text(), and Backspace meanwhile
    // deletes no letter of the field.
    Input::instance().compose("zhi");
    key(Key::Backspace);
    EXPECT_EQ(field.lineText(0), "林zhi夏");
    EXPECT_EQ(field.text(), "林夏");

    type("知");
    key(Key::LineEnd);
    // The line break is dropped, then "<" and 😀 fill the five places. The emoji counts as one
    // character despite its four bytes, and the rest is cut off.
    type("<\n😀多余");
    EXPECT_EQ(field.text(), "林知夏<😀");
    // Backspace takes the emoji, Left at the start of the line does nothing, Right steps over 林,
    // and Delete removes 知.
    for (const Key each : {Key::Backspace, Key::LineStart, Key::Left, Key::Right, Key::Delete}) key(each);
    EXPECT_EQ(field.text(), "林夏<");

    // A tap outside takes the focus away, so the next key must not reach the field.
    tapAt({0, 0});
    key(Key::Backspace);
    EXPECT_EQ(field.text(), "林夏<");
}

TEST_F(Text, FlagsAndNonCharactersWrapLikeLetters) {
    EXPECT_EQ(addField("&#xFFFF;栀屿🇨🇳物语", 200, 90).numLines(), 1);
    EXPECT_GT(addField("🇨🇳栀屿物语🇨🇳", 60, 90).numLines(), 1);
}

TEST_F(Text, DamagedHtmlIsStillLaidOutAndDrawn) {
    constexpr std::string_view kSound =
        "<p>栀屿<font color='#E5607F' size=\"28\">物语 <b>Island&amp;tale</b></font></p>存款&#43;12万，&#x1F338;🌸\r\n"
        "<FONT SIZE=9 color=0x10>“a&nbsp;long-word”<br/>1 < 2</font>&lt;完&gt;";
    // One field and one screen serve all rounds, so each round also starts from the state that the
    // one before it left behind.
    TextField& field = addField("", 120, 90);
    MemoryScreen screen;
    for (support::Rounds round(1000); round.next();) {
        // Seeding from the round makes its damage and its settings repeatable.
        support::Dice dice(round.seed());
        const Bytes html = support::damaged(asBytes(kSound), dice);
        field.setWordWrap(dice.chance(0.7));
        field.setShrinkToFit(dice.chance(0.3));
        field.setHtmlText(asText(html));
        field.scrollToEnd();
        screen.paintStage();

        const std::string shown = field.text();
        // Whatever text came out of the damaged markup must return unchanged when it is escaped
        // and parsed again.
        field.setHtmlText(escapeHtml(shown));
        ASSERT_EQ(field.text(), shown) << "round " << round.number();
    }
}

}  // namespace
}  // namespace runtime
