#pragma once

#include "runtime/core/Bytes.h"
#include "runtime/workbook/Sheet.h"

namespace framework {

/// The parsed workbook, whose sheets the records read cell by cell. A test may fill `excelFile.sheets` itself.
class XLSData {
public:
    XLSData() = default;
    explicit XLSData(std::vector<runtime::Sheet> sheets) : excelFile{std::move(sheets)} {}

    /// A damaged workbook is an error on the console and leaves no sheets.
    void loadByteArray(runtime::ByteView bytes);
    /// The same, and then shows the workbook's version as a rising message.
    void loadFile(runtime::ByteView bytes);

    /// An index outside the workbook gives an empty sheet.
    const runtime::Sheet& getSheets(int index = 0) const {
        const auto position = static_cast<std::size_t>(index);
        return position < excelFile.sheets.size() ? excelFile.sheets[position] : noSheet_;
    }

    /// A list of sheets, each a list of rows of cell values.
    runtime::Value toArray() const;
    /// Offers toArray() as a JSON file.
    void onSaveJOSNFile() const;
    /// The workbook written back as an .xls file.
    runtime::Bytes onSaveXLS() const;

    runtime::Workbook excelFile;

private:
    runtime::Sheet noSheet_;
};

}  // namespace framework
