#include <algorithm>
#include <bit>
#include <map>

#include "runtime/workbook/Biff.h"
#include "runtime/workbook/CompoundFile.h"
#include "runtime/workbook/LittleEndian.h"
#include "runtime/workbook/Utf16.h"

namespace runtime {
namespace {

using biff::RecordType;
using Fields = LittleEndianWriter;

constexpr std::size_t kMaxTextLength = 32767;
constexpr std::size_t kMaxNameLength = 31;
/// Spreadsheet programs expect fifteen style formats in front of the one that cells use.
constexpr int kPlainFormat = 15;

void writeRecord(LittleEndianWriter& stream, RecordType type, const Fields& fields = {}) {
    stream.u16(static_cast<std::uint16_t>(type)).u16(fields.bytes.size()).append(fields.bytes);
}

void writeBegin(LittleEndianWriter& stream, std::uint16_t kind) {
    constexpr int kBuild = 0x0DBB;
    constexpr int kBuildYear = 1996;
    constexpr int kOldestReader = 6;
    writeRecord(stream, RecordType::Begin,
                Fields().u16(biff::kVersion).u16(kind).u16(kBuild).u16(kBuildYear).u32(0).u32(kOldestReader));
}

/// The window, fonts and formats without which spreadsheet programs do not open a file: all at their plainest.
void writePlainLook(LittleEndianWriter& stream) {
    constexpr int kUtf16CodePage = 1200;
    constexpr int kFonts = 4;
    writeRecord(stream, RecordType::CodePage, Fields().u16(kUtf16CodePage));
    // Place and size, scroll bars and tabs shown, the first sheet selected, the width of the tab bar.
    writeRecord(stream, RecordType::BookWindow, Fields().u32(0).u16(16000).u16(10000).u16(0x38).u32(0).u16(1).u16(600));
    for (int font = 0; font < kFonts; ++font) {
        // Ten points, the automatic colour, normal weight, and the name.
        writeRecord(stream, RecordType::Font,
                    Fields().u16(200).u16(0).u16(0x7FFF).u16(400).zeros(6).u8(5).u8(0).append(asBytes("Arial")));
    }
    for (int format = 0; format <= kPlainFormat; ++format) {
        // Font and number format 0, a style or a cell's format, aligned at the bottom, no borders, automatic colours.
        writeRecord(stream, RecordType::CellFormat,
                    Fields().u32(0).u16(format < kPlainFormat ? 0xFFF5 : 0x0001).u8(0x20).zeros(11).u16(0x20C0));
    }
    // Format 0 is the built-in normal style.
    writeRecord(stream, RecordType::Style, Fields().u16(0x8000).u8(0).u8(0xFF));
}

/// The table of distinct texts that the cells refer to by index.
class SharedTexts {
public:
    std::size_t indexOf(const std::string& text) {
        ++uses_;
        const auto [entry, added] = indices_.try_emplace(text, texts_.size());
        if (added) texts_.push_back(toUtf16(text));
        if (texts_.back().size() > kMaxTextLength) throw WorkbookError("a text is too long for a cell");
        return entry->second;
    }

    void write(LittleEndianWriter& stream) const {
        // A text's length, flags and first character, which may be a pair, stay together.
        constexpr std::size_t kLeastStart = 7;
        RecordType type = RecordType::SharedTexts;
        Fields fields;
        const auto room = [&] { return biff::kMaxRecordSize - fields.bytes.size(); };
        const auto endRecord = [&] {
            writeRecord(stream, std::exchange(type, RecordType::Continue), std::exchange(fields, {}));
        };

        fields.u32(uses_).u32(texts_.size());
        for (std::u16string_view text : texts_) {
            if (room() < kLeastStart) endRecord();
            fields.u16(text.size());
            while (!text.empty()) {
                fields.u8(biff::kWideCharacters);
                std::size_t count = std::min(text.size(), room() / sizeof(char16_t));
                if (count < text.size() && isLeadSurrogate(text[count - 1])) --count;
                fields.characters(text.substr(0, count));
                text.remove_prefix(count);
                if (!text.empty()) endRecord();
            }
        }
        endRecord();
    }

private:
    std::map<std::string, std::size_t> indices_;
    std::vector<std::u16string> texts_;
    std::size_t uses_ = 0;
};

Bytes writeSheet(const Sheet& sheet, SharedTexts& texts) {
    constexpr int kGridAndHeadingsShown = 0x00B6;
    const auto& rows = sheet.values();
    std::size_t columns = 0;
    for (const auto& row : rows) columns = std::max(columns, row.size());
    if (rows.size() > biff::kMaxRows || columns > biff::kMaxColumns) {
        throw WorkbookError("the sheet \"" + sheet.name() + "\" has too many rows or columns");
    }

    LittleEndianWriter stream;
    writeBegin(stream, biff::kWorksheet);
    writeRecord(stream, RecordType::Dimensions, Fields().u32(0).u32(rows.size()).u16(0).u16(columns).u16(0));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const Cell& cell = rows[row][column];
            if (cell.empty()) continue;
            Fields fields;
            fields.u16(row).u16(column).u16(kPlainFormat);
            if (cell.isNumber()) {
                writeRecord(stream, RecordType::Number, fields.u64(std::bit_cast<std::uint64_t>(cell.number())));
            } else {
                writeRecord(stream, RecordType::SharedLabel, fields.u32(texts.indexOf(cell.text())));
            }
        }
    }
    writeRecord(stream, RecordType::SheetWindow, Fields().u16(kGridAndHeadingsShown).zeros(16));
    writeRecord(stream, RecordType::End);
    return std::move(stream.bytes);
}

/// The part in front of the sheets, which says where each begins when the first does at `start`.
LittleEndianWriter writeGlobals(const Workbook& workbook, const std::vector<Bytes>& sheets, const SharedTexts& texts,
                                std::size_t start) {
    LittleEndianWriter stream;
    writeBegin(stream, biff::kGlobals);
    writePlainLook(stream);
    for (std::size_t index = 0; index < sheets.size(); ++index) {
        const std::string& given = workbook.sheets[index].name();
        const std::u16string name = toUtf16(given.empty() ? "Sheet" + toText(index + 1) : given);
        if (name.size() > kMaxNameLength) throw WorkbookError("the sheet name \"" + given + "\" is too long");
        writeRecord(stream, RecordType::SheetEntry,
                    Fields().u32(start).u16(0).u8(name.size()).u8(biff::kWideCharacters).characters(name));
        start += sheets[index].size();
    }
    texts.write(stream);
    writeRecord(stream, RecordType::End);
    return stream;
}

}  // namespace

Bytes writeWorkbook(const Workbook& workbook) {
    SharedTexts texts;
    std::vector<Bytes> sheets;
    for (const Sheet& sheet : workbook.sheets) sheets.push_back(writeSheet(sheet, texts));

    const std::size_t globalsSize = writeGlobals(workbook, sheets, texts, 0).bytes.size();
    LittleEndianWriter stream = writeGlobals(workbook, sheets, texts, globalsSize);
    for (const Bytes& sheet : sheets) stream.append(sheet);
    return writeCompoundFile(biff::kStreamName, std::move(stream.bytes));
}

}  // namespace runtime
