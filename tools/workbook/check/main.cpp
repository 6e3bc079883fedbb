// check-workbook <workbook.xls> <symbols.tsv> prints the workbook's faults, and fails when it has any.

#include <cstdio>

#include "runtime/core/RunScope.h"
#include "runtime/io/Files.h"
#include "runtime/workbook/WorkbookFile.h"
#include "tools/workbook/check/WorkbookCheck.h"

namespace {

runtime::Bytes read(const std::string& path) {
    auto bytes = runtime::readFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return std::move(*bytes);
}

}  // namespace

// The handler covers the whole body, so a failure to read and a workbook with faults both end with
// 1.
int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: check-workbook <workbook.xls> <symbols.tsv>");
    // Must be alive before checkWorkbook(), which installs the workbook in it.
    const runtime::RunScope run;
    const runtime::Workbook book = runtime::readWorkbook(read(argv[1]));
    // The symbols last only to the end of this statement, which is enough because a fault owns its
    // text.
    const auto faults = workbook::checkWorkbook(book, workbook::Symbols(runtime::asText(read(argv[2]))));
    for (const auto& fault : faults) std::fprintf(stderr, "%s\n", workbook::describe(fault, book).c_str());
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
