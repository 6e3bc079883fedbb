#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "runtime/core/Numbers.h"

namespace runtime {

class Value;

/// One cell of a sheet: a number or a text. It keeps both readings, so that none costs anything.
class Cell {
public:
    /// An empty cell is the empty text.
    Cell() = default;
    Cell(double number) : text_(toText(number)), number_(number), isNumber_(true) {}
    template <std::integral Integer>
    Cell(Integer number) : Cell(static_cast<double>(number)) {}
    Cell(std::string text) : text_(std::move(text)), number_(toNumber(text_)) {}
    Cell(const char* text) : Cell(std::string(text)) {}

    bool isNumber() const { return isNumber_; }
    bool empty() const { return text_.empty(); }
    /// The text, or a number's digits.
    const std::string& text() const { return text_; }
    /// The number, or the text read as one: 0 when it is empty, not-a-number when it is no number.
    double number() const { return number_; }
    /// The number or the text, whichever the cell holds.
    Value value() const;

    bool operator==(const Cell& other) const { return isNumber_ == other.isNumber_ && text_ == other.text_; }

private:
    std::string text_;
    double number_ = 0;
    bool isNumber_ = false;
};

/// One worksheet, wholly in memory. In a test: `Sheet("jobs", {{"id", "name"}, {1, "店员"}})`.
class Sheet {
public:
    using Row = std::vector<Cell>;

    Sheet() = default;
    explicit Sheet(std::string name, std::vector<Row> values = {})
        : name_(std::move(name)), values_(std::move(values)) {}

    const std::string& name() const { return name_; }
    /// The number of rows from row 0, the header, to the last used one.
    int rows() const { return static_cast<int>(values_.size()); }
    const std::vector<Row>& values() const { return values_; }

    /// Anything outside the sheet reads as an empty cell.
    const Cell& getCell(int row, int column) const {
        const auto rowIndex = static_cast<std::size_t>(row);
        const auto columnIndex = static_cast<std::size_t>(column);
        if (rowIndex >= values_.size() || columnIndex >= values_[rowIndex].size()) return empty_;
        return values_[rowIndex][columnIndex];
    }
    /// The sheet grows as needed.
    void setCell(int row, int column, Cell cell);

private:
    std::string name_;
    std::vector<Row> values_;
    Cell empty_;
};

/// The sheets of a workbook, in order.
struct Workbook {
    std::vector<Sheet> sheets;
};

}  // namespace runtime
