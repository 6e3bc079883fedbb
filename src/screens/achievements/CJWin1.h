#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "screens/bases/DragWinCore.h"
#include "screens/bases/WinCore2.h"

namespace screens {

/// The achievement book. Its pages wrap around: achievements; homes, cars and children; the summary of the life.
class CJWin1 : public WinCore2 {
public:
    static constexpr int pageMax = 3;

    CJWin1();

    /// One list of a page: where it stands, the page's clip that shows in its place while it is empty, and the sign
    /// that shows while it goes on below what its area shows.
    struct Shelf {
        DragWinCore::Area area;
        std::string_view empty;
        std::string_view more;
    };

    /// The scrolling lists of the current page, from the top; null where the page has fewer.
    std::shared_ptr<DragWinCore> myList1;
    std::shared_ptr<DragWinCore> myList2;
    std::shared_ptr<DragWinCore> myList3;

private:
    void addPage(int delta);
    void addList1();
    void addList2();
    void addList3();

    /// Lists the records on the shelf, in the grid when one is given, else one under another.
    std::shared_ptr<DragWinCore> addShelf(const Shelf& shelf, const life::RowList& records, const RowClass& rowClass,
                                          const std::optional<DragWinCore::Grid>& grid = std::nullopt);

    int page = 1;
};

}  // namespace screens
