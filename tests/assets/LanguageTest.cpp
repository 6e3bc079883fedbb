/*
 * Feeds small clip sources to the language and compares the expanded statements, written out as
 * one line of text, with what is expected. A mistake comes back as its message through the same
 * string, so good and bad sources are tested alike.
 */
#include <gtest/gtest.h>

#include "language/Program.h"

namespace {

using assets::Statement;

/// "word(value,key=value)[block]", one statement after another.
std::string outline(const std::vector<Statement>& statements) {
    std::string text;
    for (const Statement& statement : statements) {
        std::string arguments;
        for (const auto& [key, value] : statement.arguments) {
            // A positional argument has an empty key and is written as its bare value. The comma
            // is left out before the first argument only.
            arguments += (arguments.empty() ? "" : ",") + (key.empty() ? "" : key + "=") + value;
        }
        text += statement.word + "(" + arguments + ")";
        if (!statement.block.empty()) text += "[" + outline(statement.block) + "]";
    }
    return text;
}

std::string expanded(const std::string& source) {
    assets::Program program(".");
    program.add("a.clip", source);
    // Here gap uses margin one line before margin is set, and still gives 8 * 2 = 16. The cases
    // count on that: {-gap / 32} is -16 / 32 = -0.5.
    program.add("shared.clip", "let gap {margin * 2}\nlet margin 8\npiece boxed n\n  box $n\n    content\n");
    try {
        return outline(program.expand());
    } catch (const assets::Mistake& mistake) {
        return mistake.what();
    }
}

TEST(ClipLanguage, WorksOutValuesPiecesRepeatsAndChoices) {
    // In "repeat i 1..2 z" the list goes on after the range, which gives 1, 2 and z. In "p z=0
    // x=5" the default y={x + 1} is worked out from the x given by the user, so y is 6.
    const std::pair<const char*, const char*> cases[] = {
        {"a \"x // y\" k=\"1=2\\n\" // gone", "a(x // y,k=1=2\n)"},
        {"a 1 \\\n      2\n  b\n\n  c\nd", "a(1,2)[b()c()]d()"},
        {"a {1 + 2 * 3} {(1 + 2) * 3} {7 - 2 - 1} {-gap / 32} {1 / 3} {0 * -1}", "a(7,9,4,-0.5,0.33333,0)"},
        {"a {2 < 10} {1.0 == 1} {'x' != 'y' && !0} {0 ? 'p' : 0 ? 'q' : 'r'}", "a(1,1,1,r)"},
        {"a {pick(2, 'x', #FFF)} {mix(#000000, #FF8000, 0.5)} {round(sin(30) * 5)}", "a(#FFF,#804000,3)"},
        {"a $$5 {{x}", "a($5,{x})"},
        {"repeat i 1..2 z\n  on$i", "on1()on2()onz()"},
        {"repeat i 0..1\n  if $i\n    yes\n  else\n    no", "no()yes()"},
        {"piece p x y={x + 1} z=$gap\n  a $x $y $z\np 1\np z=0 x=5", "a(1,2,16)a(5,6,0)"},
        // Content keeps the variables of the place where it was written, also when it is handed on.
        {"piece twice n\n  boxed {n * 2}\n    content\nrepeat n 1\n  twice 4\n    a $n", "box(8)[a(1)]"},
        {"a\n  let gap 1\n  b $gap\nc $gap", "a()[b(1)]c(16)"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(expanded(source), expected) << source;
}

TEST(ClipLanguage, APieceDoesNotSeeItsUsersVariablesAndAMistakeNamesEveryLineOnTheWay) {
    EXPECT_EQ(expanded("piece inner\n  a $x\npiece outer x\n  inner\n\nouter 1"),
              "a.clip:2: there is no variable 'x'\na.clip:4: used from here\na.clip:6: used from here");
}

}  // namespace
