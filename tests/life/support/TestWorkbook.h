#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "life/records/Attr.h"
#include "life/records/Columns.h"
#include "life/records/Rows.h"
#include "life/records/Sheets.h"
#include "life/records/Types.h"
#include "runtime/workbook/Sheet.h"

namespace framework {
class XLSData;
}

namespace support {

/// A small workbook that a test fills by named columns, so that tuning the shipped one breaks no rule's test. Making
/// it installs it for the run, and a change shows at once.
///
/// It starts with what any life needs: the configuration rows, the parents, the child's role, and the attributes. Age
/// starts at 18, mood and health at 80 of 100, stamina at its cap of 50, the parents' relationships at 50 of 100, and
/// all others at 0 with no cap. The common attributes have their usual names, the others "属性" and their id.
class TestWorkbook {
public:
    using Cells = std::initializer_list<std::pair<int, runtime::Cell>>;

    TestWorkbook();

    /// Sets these columns of a row and leaves its others.
    void set(int sheet, int row, Cells cells);
    /// Adds a friend's role, and the attribute, capped at 100, that holds the relationship with that friend.
    void addFriend(int role, const char* name, int sex, int relationAttribute);

private:
    void addAttributes();
    void addFamily();

    std::shared_ptr<framework::XLSData> data_;
};

}  // namespace support
