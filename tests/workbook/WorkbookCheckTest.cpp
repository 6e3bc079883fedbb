/*
 * Runs the workbook checker over the shipped workbook, which must come out without a fault, and
 * over damaged copies, which must give the fault expected. The fixture holds the shipped workbook
 * and its symbol listing, and the tests damage copies of these. Faults are compared as text:
 * report() puts each on a line of its own, so a test can look for one line, compare the whole
 * report or count the lines.
 */
#include "tools/workbook/check/WorkbookCheck.h"

#include "framework/helpers/StringTool.h"
#include "life/records/ParameterSheet.h"
#include "life/workbook/EmbeddedWorkbook.h"
#include "runtime/io/Files.h"
#include "runtime/workbook/WorkbookFile.h"
#include "tests/support/RunTest.h"

namespace workbook {
namespace {

using namespace life;

/// Damages the shipped workbook one cell at a time. Rows are found by their kind, so that tuning breaks no case.
class WorkbookCheckTest : public support::RunTest {
protected:
    // Searches from row 1, so 0 is free to mean that nothing was found. ADD_FAILURE marks the test
    // as failed without stopping it, and the caller goes on with row 0. The column is Col::Type
    // unless the caller names another, as the lookups by role kind, chance and summary kind do.
    int firstRow(int sheet, int value, int column = Col::Type) const {
        const runtime::Sheet& cells = shipped.sheets[sheet];
        for (int row = 1; row < cells.rows(); ++row) {
            if (cells.getCell(row, column).number() == value) return row;
        }
        ADD_FAILURE() << "sheet " << sheet << " has no row with " << value << " in column " << column;
        return 0;
    }

    /// One line for each fault.
    static std::string report(const runtime::Workbook& book, const std::string& listing) {
        // The listing is parsed anew on each call, which lets a test pass one that it has altered.
        // An empty result means that there is no fault.
        std::string lines;
        for (const Fault& fault : checkWorkbook(book, Symbols(listing))) lines += describe(fault, book) + "\n";
        return lines;
    }

    // Constant, because the cases are independent only while each starts from the undamaged
    // workbook.
    const runtime::Workbook shipped = runtime::readWorkbook(embeddedWorkbook());
    const std::string symbols{runtime::asText(runtime::readFile(ZHIYU_PACKAGE_FOLDER "/symbols.tsv").value())};
};

TEST_F(WorkbookCheckTest, PassesTheShippedWorkbook) { EXPECT_EQ(report(shipped, symbols), ""); }

TEST_F(WorkbookCheckTest, NamesTheSheetRowAndColumnOfADamagedCell) {
    // Both lookups capture only the fixture and search the type column of their sheet.
    const auto activity = [this](int type) { return firstRow(Sheet::Activities, type); };
    const auto event = [this](int type) { return firstRow(Sheet::Events, type); };
    const int plain = activity(ActivityType::Plain);
    // The salary scale of the first job serves directly as a row of the Salaries sheet, so the
    // damage done there hits a scale that a job refers to.
    const int scale = runtime::toInt(
        shipped.sheets[Sheet::Activities].getCell(activity(ActivityType::Job), ActivityCol::SalaryScale).number());
    const int aFriend = firstRow(Sheet::Roles, RoleKind::Friend, RoleCol::Kind);
    const int yearly = event(EventType::Yearly);
    // Two columns must match here, which firstRow() cannot ask for. The row found may differ from
    // `yearly`, which is the first yearly event of whatever form.
    const int tally = [&] {
        const runtime::Sheet& events = shipped.sheets[Sheet::Events];
        for (int row = 1; row < events.rows(); ++row) {
            if (events.getCell(row, Col::Type).number() == EventType::Yearly &&
                events.getCell(row, EventCol::Form).number() == EventForm::Choice) {
                return row;
            }
        }
        ADD_FAILURE() << "no yearly tally";
        return 0;
    }();
    // Finds a monthly event with neither a run limit nor a yearly custom, whose diary cell is
    // filled. The diary must be filled to begin with, because the case below empties it and
    // expects that to be the damage.
    const int comesAgain = [&] {
        const runtime::Sheet& events = shipped.sheets[Sheet::Events];
        for (int row = 1; row < events.rows(); ++row) {
            if (events.getCell(row, Col::Type).number() == EventType::Monthly &&
                events.getCell(row, EventCol::RunLimit).number() == 0 &&
                events.getCell(row, EventCol::YearlyCustom).number() == 0 &&
                !events.getCell(row, EventCol::Diary).text().empty()) {
                return row;
            }
        }
        ADD_FAILURE() << "no scene that can come again";
        return 0;
    }();

    // Each case writes one text into one cell and names the fault that must follow at that very
    // place. The fault may be only the beginning of the checker's wording, since it is looked up
    // as a part of the report. Variants of a text are separated by three stars: "a***b" has two
    // where four are needed, and six stars in a row enclose an empty one. Awards are items joined
    // by a star, so "7-5*" ends in an empty item.
    const struct {
        int sheet, row, column;
        const char* cell;
        const char* fault;
    } cases[] = {
        {Sheet::Activities, plain, 0, "7777", "is not the row's number"},
        {Sheet::Activities, plain, ActivityCol::Ages, "30-18", "the range runs backwards"},
        {Sheet::Activities, plain, ActivityCol::Costs, "10-5*11-5", "stamina must stand first"},
        {Sheet::Activities, plain, ActivityCol::FollowUp, "9999", "9999 is not a message"},
        {Sheet::Activities, plain, ActivityCol::FollowUp, "132,133", "must be ids joined by -"},
        {Sheet::Activities, plain, ActivityCol::Awards, "7--5", "an item is not of the form"},
        {Sheet::Activities, plain, ActivityCol::Awards, "7-5*", "an item is not of the form"},
        {Sheet::Activities, plain, ActivityCol::Awards, "7-five", "five is not an amount"},
        {Sheet::Activities, plain, ActivityCol::Awards, "10-s-9999-2", "9999 is not an attribute"},
        {Sheet::Activities, plain, ActivityCol::Requirements, "7-5-f", "the marker f means nothing here"},
        {Sheet::Activities, plain, ActivityCol::Requirements, "8-100-exp", "8 is not a job or business"},
        {Sheet::Activities, plain, ActivityCol::Skin, "77", "the libraries have no YesNoWinUI77"},
        {Sheet::Activities, plain, ActivityCol::Sound, "gong", "the libraries have no gong.wav"},
        {Sheet::Activities, activity(ActivityType::Loan), ActivityCol::LoanYears, "", "must be from 1"},
        {Sheet::Activities, activity(ActivityType::Property), ActivityCol::LoanYears, "0", "must be from 1"},
        {Sheet::Activities, activity(ActivityType::Investment), ActivityCol::Factor, "4", "4 is not a friend"},
        {Sheet::Activities, ActivityId::MiniGame, ActivityCol::Type, "5", "the rules need the gem game here"},
        {Sheet::Salaries, scale, SalaryCol::RetirementAge, "", "must be filled"},
        {Sheet::Salaries, scale, SalaryCol::Weights, "5", "must be attribute*weight"},
        {Sheet::Roles, aFriend, RoleCol::Dates, "8", "8 is not a date"},
        {Sheet::Roles, aFriend, RoleCol::Gifts, "1,2,3,4", "needs five gifts"},
        {Sheet::Roles, aFriend, RoleCol::Events, "240", "240 is not an event that a friend can bring"},
        {Sheet::Roles, firstRow(Sheet::Roles, RoleSex::Male), RoleCol::Proposal, "13", "he never proposes"},
        {Sheet::Roles, aFriend, RoleCol::Chats, "", "has no line for hour 1"},
        {Sheet::Events, yearly, EventCol::Awards, "58-1-role-99", "99 is not a role"},
        {Sheet::Events, yearly, EventCol::RunLimit, "2", "2 means nothing here"},
        {Sheet::Events, yearly, EventCol::YearlyCustom, "2", "2 means nothing here"},
        {Sheet::Events, event(EventType::Fallback), EventCol::YearlyCustom, "1",
         "a yearly custom must be able to come again"},
        {Sheet::Events, comesAgain, EventCol::Diary, "", "a scene that can come again needs a diary line"},
        {Sheet::Events, tally, EventCol::Body, "又是一年。", "a yearly tally shows nothing"},
        {Sheet::Events, tally, EventCol::Awards, "7-five", "five is not an amount"},
        {Sheet::Events, event(EventType::Fallback), EventCol::Month, "13", "must be from 1 to 12"},
        {Sheet::Events, event(EventType::Proposal), EventCol::Awards, "10-37999", "the bride price must cover"},
        {Sheet::Events, firstRow(Sheet::Events, 1, EventCol::Chance), EventCol::Conditions, "7-50",
         "with a chance of 1"},
        {Sheet::Events, EventId::ChildDies, EventCol::Conditions, "", "must be filled"},
        {Sheet::Messages, MessageId::Retired, MessageCol::Text, "晴******雨", "has an empty variant"},
        {Sheet::Messages, MessageId::Retired, MessageCol::Skin, "77", "the libraries have no ClickInfoUI77"},
        {Sheet::Config, ConfigRow::WorkMenu, ConfigCol::Ids, "4,9999", "9999 is not a menu row"},
        {Sheet::Summary, firstRow(Sheet::Summary, SummaryKind::ByAssets), SummaryCol::Text, "a***b",
         "needs 4 variants"},
    };
    for (const auto& damage : cases) {
        // A fresh copy for each case keeps the damage of one from showing up in the next.
        runtime::Workbook book = shipped;
        book.sheets[damage.sheet].setCell(damage.row, damage.column, damage.cell);
        // The expected line is built by the same describe() that report() uses, so the cases need
        // not repeat how a sheet, row and column are written.
        const std::string expected = describe({damage.sheet, damage.row, damage.column, damage.fault}, book);
        const std::string found = report(book, symbols);
        // Looks for the line among others, because one damaged cell may set off further faults.
        // EXPECT rather than ASSERT lets the remaining cases run after one has failed.
        EXPECT_NE(found.find(expected), std::string::npos) << "expected " << expected << "\nfound " << found;
    }
}

TEST_F(WorkbookCheckTest, MissesAFixedRowOrASheet) {
    runtime::Workbook book = shipped;
    // The row keeps its number and loses all its other cells. It is shortened rather than erased,
    // because erasing it would move the rows after it away from their numbers.
    auto rows = book.sheets[Sheet::Messages].values();
    rows[MessageId::Salary] = {MessageId::Salary};
    book.sheets[Sheet::Messages] = runtime::Sheet("messages", rows);
    // Equality also proves that the emptied row sets off no second fault.
    EXPECT_EQ(report(book, symbols), "messages, row 133, column 1: the rules need a message here\n");

    // The emptied message row is still in this copy and other faults may come first, so only the
    // end of the report is compared. Taking one sheet from 16 leaves 15.
    book.sheets.pop_back();
    EXPECT_TRUE(report(book, symbols).ends_with("the workbook has 15 sheets, not 16\n"));
}

TEST_F(WorkbookCheckTest, MissesAFrameThatIsNotDrawn) {
    // The clip's name is replaced in the real listing, and a line is added that gives the clip
    // 9999 frames. The frame list "1,3..9999" covers frame 1 and frames 3 to 9999, which leaves
    // frame 2 as the only gap.
    for (const std::string clip : {"IconUI1", "IconUI2", "CJItemUI1", "PortraitUI"}) {
        const std::string listing =
            framework::StringTool::replace(symbols, clip, "Gone") + "ui.movie\tclip\t" + clip + "\t9999\t1,3..9999\n";
        const std::string found = report(shipped, listing);
        EXPECT_TRUE(found.ends_with(clip + " has no picture on frame 2\n")) << found;
        // One line break means one fault: neither the replaced names nor another frame may be
        // reported.
        EXPECT_EQ(std::count(found.begin(), found.end(), '\n'), 1) << found;
    }
}

}  // namespace
}  // namespace workbook
