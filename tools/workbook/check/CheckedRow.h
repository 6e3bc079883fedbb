#pragma once

#include <string>
#include <vector>

#include "life/records/ParameterSheet.h"
#include "tools/workbook/check/WorkbookCheck.h"

namespace workbook {

/// What an id must name: a filled row of a sheet, and perhaps one with certain values in a column.
struct Target {
    const char* noun;
    int sheet;
    std::vector<int> kinds = {};
    int kindColumn = life::Col::Type;

    bool isMetBy(int row) const;
};

/// What a list is for, which decides the markers that mean something in it.
enum class ListUse { Conditions, Costs, Awards, ActivityAwards };

/// A row as the rules read it, with tests of its cells that report faults. An empty cell passes every test but need().
class CheckedRow : public life::ParameterSheet {
public:
    CheckedRow(int sheetIndex, int row, const Symbols& symbols, std::vector<Fault>& faults)
        : ParameterSheet(sheetIndex, row), symbols_(symbols), faults_(faults) {}

    void fault(int col, std::string what) const { faults_.push_back({sheetsID, id, col, std::move(what)}); }
    void expect(bool holds, int col, std::string what) const;

    void need(std::initializer_list<int> columns) const;
    void numbers(std::initializer_list<int> columns) const;
    void oneOf(int col, const std::vector<int>& values) const;
    /// The cell is filled with a number from `low` to `high`.
    void needWithin(int col, int low, int high) const;
    /// Two whole numbers joined by "-"; in a range the first is not the greater.
    void pair(int col) const;
    void range(int col) const;
    /// At least that many variants, and none of them empty.
    void variants(int col, int least) const;

    void refers(int col, int row, const Target& target) const;
    void idOf(int col, const Target& target) const;
    void idsOf(int col, char separator, const Target& target) const;
    void list(int col, ListUse use) const;

    void symbol(int col, const std::string& name) const;
    void frame(int col, const std::string& clip, int number) const;

private:
    void item(int col, const life::DataA& item, ListUse use) const;

    const Symbols& symbols_;
    std::vector<Fault>& faults_;
};

/// The row has a cell filled besides its id.
bool isFilled(int sheet, int row);
bool isWholeNumber(std::string_view text);

}  // namespace workbook
