/*
 * Checks how tab-separated text becomes the rows of a sheet, and that a mistake is reported under
 * its line number.
 */
#include "tools/workbook/TabSeparated.h"

#include <gtest/gtest.h>

namespace workbook {
namespace {

TEST(TabSeparated, TellsNumbersFromTextsAndKeepsEmptyRows) {
    // The apostrophe forces text and is dropped. The blank second line stays as a row, but the two
    // blank ones after 2 vanish.
    const auto sheet = readTabSeparated("s", "1\t-0.5\t'007\t18-22\t1e3\t\ta\\rb\\\\\r\n\n2\n\t\n\n");
    const std::vector<runtime::Sheet::Row> expected{{1, -0.5, "007", "18-22", "1e3", "", "a\rb\\"}, {}, {2}};
    EXPECT_TRUE(sheet.values() == expected);
}

TEST(TabSeparated, NamesTheLineOfAMistake) {
    for (const char* text : {"a\nb\\x\n", "a\nb\\", "a\n\xE6\xB0\n"}) {
        try {
            readTabSeparated("s", text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("2: ")) << error.what();
        }
    }
}

}  // namespace
}  // namespace workbook
