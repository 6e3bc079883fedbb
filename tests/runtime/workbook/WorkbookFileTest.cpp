/*
 * Checks the workbook reader and writer against Python's xlrd and xlwt, against each other, and on
 * damaged or oversized input. A sample workbook is turned into a plain tree of names and rows, the
 * same shape that the script reads and writes as JSON, so that either side's result can be
 * compared with ==. One test builds a compound file by hand to reach the mini stream.
 */
#include "runtime/workbook/WorkbookFile.h"

#include <cstring>

#include "runtime/value/Json.h"
#include "runtime/workbook/Biff.h"
#include "runtime/workbook/CompoundFile.h"
#include "runtime/workbook/LittleEndian.h"
#include "tests/support/Damage.h"
#include "tests/support/FolderTest.h"

namespace runtime {
namespace {

/// Copies in.json to out.xls with xlwt, or in.xls to out.json with xlrd, as a list of [name, rows].
constexpr const char* kOtherProgram = R"(
import json, os, xlrd, xlwt
if os.path.exists('in.json'):
    book = xlwt.Workbook()
    for name, rows in json.load(open('in.json', encoding='utf-8')):
        sheet = book.add_sheet(name)
        for r, row in enumerate(rows):
            for c, value in enumerate(row):
                if value != '': sheet.write(r, c, value)
    book.save('out.xls')
else:
    book = xlrd.open_workbook('in.xls', ragged_rows=True)
    json.dump([[s.name, [s.row_values(r) for r in range(s.nrows)]] for s in book.sheets()], open('out.json', 'w'))
)";

// Rows and cells start as explicit lists, so an empty row stays in the tree as an empty list and
// later rows keep their places.
Value treeOf(const Workbook& workbook) {
    Value sheets;
    for (const Sheet& sheet : workbook.sheets) {
        Value rows = Value::List();
        for (const auto& row : sheet.values()) {
            Value cells = Value::List();
            for (const Cell& cell : row) cells.push(cell.value());
            rows.push(cells);
        }
        sheets.push(Value::List{sheet.name(), rows});
    }
    return sheets;
}

/// Runs of short numbers, long reals, gaps, and `texts` texts, which need many records and sectors when they are many.
Workbook sample(int texts) {
    Sheet words("文字");
    std::string growing;
    for (int row = 0; row < texts; ++row) {
        // Either piece adds two UTF-16 units, the second as a surrogate pair, so the text in row
        // 399 has 800 units. Column 1 stays empty as a gap.
        growing += row % 3 ? "栀屿" : "𠀀";
        words.setCell(row, 0, "plain é " + toText(row));
        words.setCell(row, 2, growing);
    }
    // With 400 texts this one has 20,000 characters, more than a single BIFF record can hold.
    words.setCell(texts, 0, std::string(texts * 50, 'x'));
    // 500000000 lies just below 2^29 = 536870912, the limit of the 30-bit integer in a short
    // number cell; 0.123456789 needs a full real.
    return {{Sheet("numbers", {{1, -2, 0.25, -12.34, 500000000}, {}, {"3", "", 3, "", 0.123456789, 9e15}}), words,
             Sheet("empty")}};
}

class WorkbookFileTest : public support::FolderTest {
protected:
    // The script chooses its direction by whether in.json exists, so the input must be written
    // first, and in.json must be absent when in.xls is to be read.
    void runOtherProgram() {
        folder.write("copy_book.py", kOtherProgram);
        ASSERT_TRUE(folder.run("/usr/bin/python3 copy_book.py"));
    }
};

TEST_F(WorkbookFileTest, AnotherProgramReadsWhatWeWrite) {
    folder.write("in.xls", asText(writeWorkbook(sample(400))));
    runOtherProgram();
    EXPECT_TRUE(parseJson(folder.read("out.json")) == treeOf(sample(400)));
}

TEST_F(WorkbookFileTest, WeReadWhatAnotherProgramWrites) {
    // Above 7 MB, the list of the sector table's own sectors no longer fits into the header.
    Workbook large = sample(400);
    // 250 texts of 30,000 characters make 7.5 million. The row number in front keeps each text
    // distinct, so a table of shared strings cannot merge them.
    for (int row = 0; row < 250; ++row) large.sheets[1].setCell(row, 3, toText(row) + std::string(30'000, 'y'));
    folder.write("in.json", toJson(treeOf(large)));
    runOtherProgram();
    const std::string file = folder.read("out.xls");
    const Workbook read = readWorkbook(asBytes(file));
    ASSERT_EQ(read.sheets.size(), 3U);
    for (int sheet : {0, 1}) EXPECT_TRUE(treeOf(read).at(sheet) == treeOf(large).at(sheet)) << sheet;
    EXPECT_TRUE(read.sheets[2].getCell(0, 0).empty());
}

TEST_F(WorkbookFileTest, ReadsItsOwnFileAndTheBareStream) {
    const Bytes file = writeWorkbook(sample(100));
    EXPECT_TRUE(treeOf(readWorkbook(file)) == treeOf(sample(100)));
    EXPECT_TRUE(treeOf(readWorkbook(readCompoundStream(file, biff::kStreamName))) == treeOf(sample(100)));
}

TEST_F(WorkbookFileTest, ReadsAShortStreamFromTheMiniStream) {
    // The file's one stream is made its mini stream, whose first 64 bytes are the table that chains sectors 9 and 8.
    LittleEndianWriter stream;
    // Entry 8 ends the chain and entry 9 leads to 8. Mini sector 8 starts at byte 8 * 64 = 512,
    // where the b's lie, and sector 9 at 576, where the a's lie.
    stream.zeros(8 * 4).u32(0xFFFFFFFE).u32(8).zeros(512 - 10 * 4);
    stream.append(Bytes(64, 'b')).append(Bytes(64, 'a'));
    Bytes file = writeCompoundFile(u"Short", stream.bytes);
    const auto patch = [&](std::size_t offset, std::uint32_t number) { std::memcpy(&file[offset], &number, 4); };
    // The directory follows the 512-byte header and 4096 bytes of stream. Its entries are 128
    // bytes long, with the start sector at 116 and the size right after it.
    constexpr std::size_t kMiniTableStart = 60, kRootPlace = 512 + 4096 + 116, kStreamPlace = kRootPlace + 128;
    patch(kMiniTableStart, 0);
    patch(kRootPlace, 0);
    patch(kRootPlace + 4, 4096);
    patch(kStreamPlace, 9);
    // 66 bytes are below the format's limit of 4096 for mini streams: 64 come from sector 9 and
    // the last 2 from sector 8.
    patch(kStreamPlace + 4, 66);
    EXPECT_EQ(asText(readCompoundStream(file, u"Short")), std::string(64, 'a') + "bb");
}

TEST_F(WorkbookFileTest, ADamagedFileIsAnErrorAndNeverACrash) {
    const Bytes file = writeWorkbook(sample(5));
    // Damage to the bare stream meets the record reader directly, without the container around it.
    for (const Bytes& bytes : {file, readCompoundStream(file, biff::kStreamName)}) {
        const int refusals = support::countRefusals(bytes, 2000, [](ByteView damaged) {
            try {
                return !readWorkbook(damaged).sheets.empty();
            } catch (const WorkbookError&) {
                // Only this error counts as a refusal; an exception of another type is not caught
                // here.
                return false;
            }
        });
        EXPECT_GT(refusals, 0);
    }
}

TEST_F(WorkbookFileTest, RefusesToWriteWhatTheFormatCannotHold) {
    // A BIFF sheet has 256 columns and a cell holds at most 32,767 characters, so both workbooks
    // go past a limit.
    EXPECT_THROW(writeWorkbook({{Sheet("wide", {Sheet::Row(257, Cell(1))})}}), WorkbookError);
    EXPECT_THROW(writeWorkbook({{Sheet("long", {{std::string(40'000, 'x')}})}}), WorkbookError);
}

}  // namespace
}  // namespace runtime
