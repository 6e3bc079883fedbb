/*
 * Parses workbook bytes into excelFile and exports what it holds as a value tree, a JSON file or
 * .xls bytes.
 */
#include "framework/data/XLSData.h"

#include "framework/log/DebugManage.h"
#include "framework/store/SaveData.h"
#include "runtime/core/Console.h"
#include "runtime/workbook/WorkbookFile.h"

namespace framework {

using runtime::Value;

void XLSData::loadByteArray(runtime::ByteView bytes) {
    try {
        excelFile = runtime::readWorkbook(bytes);
    } catch (const runtime::WorkbookError& error) {
        // The failed parse assigned nothing, so without this the sheets of an earlier workbook
        // would stay.
        excelFile = {};
        runtime::Console::error(std::string("cannot read workbook.xls: ") + error.what());
    }
}

void XLSData::loadFile(runtime::ByteView bytes) {
    loadByteArray(bytes);
    // The version is the text of the first cell of the first sheet; after a failed load, the empty
    // sheet is asked instead.
    DebugManage::addMessage("版本号:" + getSheets().getCell(0, 0).text());
}

Value XLSData::toArray() const {
    Value::List sheets;
    for (const auto& sheet : excelFile.sheets) {
        // The reference lasts only until the next sheet is appended, which may move the elements,
        // so all rows are pushed within this pass.
        Value& rows = sheets.emplace_back(Value::List());
        for (const auto& row : sheet.values()) {
            Value::List cells;
            for (const auto& cell : row) cells.push_back(cell.value());
            rows.push(std::move(cells));
        }
    }
    return sheets;
}

void XLSData::onSaveJOSNFile() const { SaveData::saveJSON(toArray()); }

runtime::Bytes XLSData::onSaveXLS() const { return runtime::writeWorkbook(excelFile); }

}  // namespace framework
