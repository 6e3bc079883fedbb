// compile-workbook <output.xls> <sheet.tsv>... writes a workbook of the sheets, in the order given.

#include <cstdio>
#include <filesystem>

#include "runtime/io/Files.h"
#include "runtime/workbook/WorkbookFile.h"
#include "tools/workbook/TabSeparated.h"

namespace {

runtime::Sheet readSheet(const std::string& path) {
    const auto text = runtime::readFile(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    try {
        // The sheet is named after the file without folder and extension: "data/05-events.tsv"
        // gives "05-events".
        return workbook::readTabSeparated(std::filesystem::path(path).stem(), runtime::asText(*text));
    } catch (const std::runtime_error& error) {
        // The reader is not given the path, so it is added here.
        throw std::runtime_error(path + ":" + error.what());
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw std::runtime_error("usage: compile-workbook <output.xls> <sheet.tsv>...");
    const std::string output = argv[1];
    runtime::Workbook book;
    // The order of the arguments becomes the sheet order, by which checkWorkbook() picks its
    // checks.
    for (int index = 2; index < argc; ++index) book.sheets.push_back(readSheet(argv[index]));
    // Writing starts after all sheets are read, so a bad sheet leaves an existing output as it
    // was.
    if (!runtime::writeFile(output, runtime::writeWorkbook(book))) throw std::runtime_error("cannot write " + output);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
