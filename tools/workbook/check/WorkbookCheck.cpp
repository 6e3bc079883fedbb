/*
 * Runs all checks over one workbook and gathers their faults in a single list. checkWorkbook()
 * installs the workbook, tests the fixed rows, sends each filled row to its sheet's check and
 * sorts the result.
 */
#include "tools/workbook/check/WorkbookCheck.h"

#include <array>
#include <tuple>

#include "framework/data/XLSData.h"
#include "life/managers/GameAssetsManage.h"
#include "tools/workbook/check/FixedRows.h"
#include "tools/workbook/check/SheetChecks.h"

namespace workbook {
namespace {

using namespace life;
using runtime::toText;

constexpr int kIdColumn = 0;

/// In workbook order.
constexpr std::array<void (*)(const CheckedRow&), Sheet::Count> kChecks{
    checkAttribute, checkConfig, checkActivity,    checkRole,     checkCastJob,     checkEvent,
    checkMessage,   checkMenu,   checkChat,        checkGift,     checkSummaryLine, checkSalaryScale,
    checkTalk,      checkTalk,   checkAchievement, checkQuestion,
};

}  // namespace

std::vector<Fault> checkWorkbook(const runtime::Workbook& book, const Symbols& symbols) {
    // kChecks is indexed by sheet, so a wrong count ends the check here.
    if (std::ssize(book.sheets) != Sheet::Count) {
        return {{.what = "the workbook has " + toText(book.sheets.size()) + " sheets, not " + toText(Sheet::Count)}};
    }
    // Has to come before the first check, as the rows are read from the installed data.
    GameAssetsManage::instance().myXLSData = std::make_shared<framework::XLSData>(book.sheets);

    std::vector<Fault> faults = checkFixedRows();
    for (int sheet = 0; sheet < Sheet::Count; ++sheet) {
        for (CheckedRow row(sheet, 1, symbols, faults); row.exists(); ++row.id) {
            if (!isFilled(sheet, row.id)) continue;
            // An id of 7 in row 8 is a fault. One inserted line shifts all rows below it, so each
            // of them is reported.
            row.expect(row.getSheetInt(kIdColumn) == row.id, kIdColumn,
                       "is not the row's number: was a line inserted or removed above?");
            kChecks[sheet](row);
        }
    }
    // Mixes the faults of the fixed rows in with the others; those of one cell keep the order they
    // were found in.
    std::stable_sort(faults.begin(), faults.end(), [](const Fault& a, const Fault& b) {
        return std::tie(a.sheet, a.row, a.column) < std::tie(b.sheet, b.row, b.column);
    });
    return faults;
}

std::string describe(const Fault& fault, const runtime::Workbook& book) {
    // A workbook without sheets still gets a fault for sheet 0.
    const std::string sheet = fault.sheet < std::ssize(book.sheets) ? book.sheets[fault.sheet].name() : "no sheet";
    return sheet + ", row " + toText(fault.row) + ", column " + toText(fault.column) + ": " + fault.what;
}

}  // namespace workbook
