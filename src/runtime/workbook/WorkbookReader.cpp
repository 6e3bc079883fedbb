#include <algorithm>
#include <array>
#include <bit>

#include "runtime/workbook/Biff.h"
#include "runtime/workbook/CompoundFile.h"
#include "runtime/workbook/LittleEndian.h"
#include "runtime/workbook/Utf16.h"

namespace runtime {
namespace {

using biff::RecordType;

/// Walks the records of a stream. The fields of the current one run on into the Continue records behind it.
class RecordReader {
public:
    RecordReader(ByteView stream, std::size_t start) : stream_(stream, start) {}

    RecordType next() {
        const auto type = static_cast<RecordType>(stream_.u16());
        fields = LittleEndianReader(stream_.take(stream_.u16()));
        return type;
    }

    /// Reads the Begin record that must come next, and says what it opens.
    std::uint16_t begin() {
        if (next() != RecordType::Begin || fields.u16() != biff::kVersion) throw WorkbookError("it is not BIFF8");
        return fields.u16();
    }

    /// A text with a two-byte length.
    std::string text() {
        if (fields.left() == 0) runOn();
        return text(fields.u16());
    }

    std::string text(std::size_t length) {
        constexpr std::size_t kFormatRunSize = 4;
        std::uint8_t flags = fields.u8();
        std::size_t trailer = flags & biff::kHasFormatRuns ? fields.u16() * kFormatRunSize : 0;
        if (flags & biff::kHasPhonetics) trailer += fields.u32();

        std::u16string units;
        while (units.size() < length) {
            if (fields.left() == 0) {
                runOn();
                flags = fields.u8();
            }
            units.push_back(flags & biff::kWideCharacters ? fields.u16() : fields.u8());
        }
        while (trailer > 0) {
            if (fields.left() == 0) runOn();
            trailer -= fields.take(std::min(trailer, fields.left())).size();
        }
        return toUtf8(units);
    }

    LittleEndianReader fields{{}};

private:
    void runOn() {
        if (next() != RecordType::Continue) throw WorkbookError("a text is cut short");
    }

    LittleEndianReader stream_;
};

/// An RK number is 30 bits of an integer or of a double's top, and may be a hundred times the value.
double decodeRk(std::uint32_t bits) {
    constexpr std::uint32_t kHundredths = 1;
    constexpr std::uint32_t kInteger = 2;
    const double number =
        bits & kInteger ? static_cast<std::int32_t>(bits) >> 2 : std::bit_cast<double>(std::uint64_t{bits >> 2} << 34);
    return bits & kHundredths ? number / 100 : number;
}

/// Builds the sheets from a workbook stream.
class WorkbookReader {
public:
    explicit WorkbookReader(ByteView stream) : stream_(stream) {}

    Workbook read() {
        readGlobals();
        Workbook workbook;
        for (const auto& [name, start] : sheetEntries_) {
            RecordReader records(stream_, start);
            if (records.begin() == biff::kWorksheet) workbook.sheets.emplace_back(name, readRows(records));
        }
        return workbook;
    }

private:
    using Rows = std::vector<Sheet::Row>;

    struct SheetEntry {
        std::string name;
        std::size_t start;
    };

    void readGlobals() {
        RecordReader records(stream_, 0);
        if (records.begin() != biff::kGlobals) throw WorkbookError("it does not begin with a list of sheets");
        for (RecordType type; (type = records.next()) != RecordType::End;) {
            if (type == RecordType::Password) throw WorkbookError("it is encrypted");
            if (type == RecordType::SheetEntry) {
                const std::size_t start = records.fields.u32();
                records.fields.u16();  // Its visibility and kind.
                sheetEntries_.push_back({records.text(records.fields.u8()), start});
            } else if (type == RecordType::SharedTexts) {
                records.fields.u32();  // How many cells use them.
                for (auto left = records.fields.u32(); left > 0; --left) sharedTexts_.emplace_back(records.text());
            }
        }
    }

    Rows readRows(RecordReader& records) {
        Rows rows;
        // A chart on the sheet is a nested stream, with cells of its own.
        for (int depth = 1; depth > 0;) {
            const RecordType type = records.next();
            spend(sizeof type + records.fields.left());
            if (type == RecordType::Begin) ++depth;
            if (type == RecordType::End) --depth;
            if (depth == 1) readRecord(type, records, rows);
        }
        return rows;
    }

    void readRecord(RecordType type, RecordReader& records, Rows& rows) {
        LittleEndianReader& fields = records.fields;
        if (type == RecordType::Dimensions) {
            fields.u32();  // The first row in use.
            return growTo(rows, fields.u32(), biff::kMaxRows);
        }
        constexpr std::array kCellTypes{RecordType::Number, RecordType::Rk, RecordType::MulRk, RecordType::Label,
                                        RecordType::SharedLabel};
        if (std::find(kCellTypes.begin(), kCellTypes.end(), type) == kCellTypes.end()) return;

        const std::size_t row = fields.u16();
        std::size_t column = fields.u16();
        growTo(rows, row + 1, biff::kMaxRows);
        // A run of numbers ends with the index of its last column.
        do {
            fields.u16();  // The cell's format.
            growTo(rows[row], column + 1, biff::kMaxColumns);
            rows[row][column] = readCell(type, records);
            spend(rows[row][column++].text().size());
        } while (type == RecordType::MulRk && fields.left() > sizeof(std::uint16_t));
    }

    Cell readCell(RecordType type, RecordReader& records) const {
        if (type == RecordType::Number) return std::bit_cast<double>(records.fields.u64());
        if (type == RecordType::Label) return records.text();
        if (type != RecordType::SharedLabel) return decodeRk(records.fields.u32());
        const std::size_t index = records.fields.u32();
        if (index >= sharedTexts_.size()) throw WorkbookError("a cell names a text that is not there");
        return sharedTexts_[index];
    }

    template <class T>
    void growTo(std::vector<T>& list, std::size_t size, std::size_t limit) {
        if (size <= list.size()) return;
        if (size > limit) throw WorkbookError("a cell lies outside its sheet");
        spend((size - list.size()) * sizeof(T));
        list.resize(size);
    }

    /// A small damaged file can name the same sheet or the same long text over and over; this bounds the work.
    void spend(std::size_t bytes) {
        if (bytes > budget_) throw WorkbookError("it is too large");
        budget_ -= bytes;
    }

    ByteView stream_;
    std::vector<SheetEntry> sheetEntries_;
    std::vector<Cell> sharedTexts_;
    std::size_t budget_ = 128 << 20;
};

}  // namespace

Workbook readWorkbook(ByteView bytes) {
    if (!isCompoundFile(bytes)) return WorkbookReader(bytes).read();
    const Bytes stream = readCompoundStream(bytes, biff::kStreamName);
    return WorkbookReader(stream).read();
}

}  // namespace runtime
