/*
 * Checks, with tables of input and expected text, the two clean-ups of readout markup, in which \r
 * ends a line and tags take up no room.
 */
#include "screens/bases/Readouts.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* html;
    const char* tidy;
};

// Blanks go at the start of the text or after a \r, even when a tag stands before them; those
// inside a line stay, as after "A:".
TEST(Readouts, LinesLoseTheBlanksTheyBeginWithAndNoOthers) {
    for (const auto& [html, tidy] : std::initializer_list<Case>{
             {" 心情+3", "心情+3"},
             {"正文\r 心情+3 健康-2", "正文\r心情+3 健康-2"},
             {"    月薪:3805\r不问学历", "月薪:3805\r不问学历"},
             {"正文\r<font color='#FF0000'> 增加声望:1000</font>", "正文\r<font color='#FF0000'>增加声望:1000</font>"},
             {"A:  推那本书\rB:  推那只小鼓", "A:  推那本书\rB:  推那只小鼓"},
             {"", ""},
         }) {
        EXPECT_EQ(screens::withoutIndents(html), tidy) << html;
    }
}

// A run of breaks shrinks to one, so "A:去\r\r\rB:不去" keeps a single \r.
TEST(Readouts, EmptyLinesCloseUpButTheLinesAroundThemStay) {
    for (const auto& [html, tidy] : std::initializer_list<Case>{
             {"消耗存款:400\r\r增加会计证:10", "消耗存款:400\r增加会计证:10"},
             {"A:去\r\r\rB:不去", "A:去\rB:不去"},
             // A line of markup alone shows nothing: it goes, and its markup stays.
             {"<font color='#000000'>消耗存款:400</font>\r<font color='#FF0000'></font>\r增加",
              "<font color='#000000'>消耗存款:400</font>\r<font color='#FF0000'></font>增加"},
             {"一\r二\r三", "一\r二\r三"},
         }) {
        EXPECT_EQ(screens::withoutBlankLines(html), tidy) << html;
    }
}

}  // namespace
