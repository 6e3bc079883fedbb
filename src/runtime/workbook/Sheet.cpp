/*
 * Turns cells into values and grows a sheet to fit what is put in.
 */
#include "runtime/workbook/Sheet.h"

#include "runtime/value/Value.h"

namespace runtime {

Value Cell::value() const { return isNumber_ ? Value(number_) : Value(text_); }

void Sheet::setCell(int row, int column, Cell cell) {
    if (row < 0 || column < 0) return;
    if (row >= rows()) values_.resize(row + 1);
    Row& cells = values_[row];
    // Only this row widens, so rows may differ in length.
    if (column >= std::ssize(cells)) cells.resize(column + 1);
    cells[column] = std::move(cell);
}

}  // namespace runtime
