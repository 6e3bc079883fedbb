#pragma once

#include <string_view>

#include "screens/bases/DragWinCore.h"
#include "screens/bases/WinCore2.h"

namespace screens {

/// The achievement book. Its pages wrap around: achievements; homes, cars and children; the summary of the life.
class CJWin1 : public WinCore2 {
public:
    static constexpr int pageMax = 3;

    CJWin1();

private:
    void addPage(int delta);
    void addList1();
    void addList2();
    void addList3();
    /// A list view for these records. The page's clip `hint` shows in its place when there are none.
    DragWinCore& addArea(DragWinCore::Area area, const life::RowList& records, std::string_view hint);
    /// Shows the sign while the list goes on below what its area shows.
    void showMore(const DragWinCore& list, DragWinCore::Area area, std::string_view sign);

    int page = 1;
};

}  // namespace screens
