#pragma once

#include <memory>
#include <vector>

#include "life/windows/ListWindow.h"
#include "screens/bases/ItemCore.h"

namespace framework {
class DragRectangle;
}

namespace screens {

/// A scrolling column or grid of rows, as wide as the screen.
class DragWinCore : public ViewBody {
public:
    /// The part of the screen that the rows show in.
    struct Area {
        double y = 0;
        double height = 0;
    };

    struct Grid {
        double cellWidth = 120;
        double cellHeight = 170;
        int columns = 4;
        double left = 10;
    };

    explicit DragWinCore(Area area);

    /// Takes its area from a marker in the owner's clip, which is hidden.
    void setMaskMcY(runtime::DisplayObject& marker);
    /// One row for each record, each below the one before. Without `clear` they go below the rows that are there.
    void setDataList(const life::RowList& list, const RowClass& rowClass, bool clear = true);
    /// One cell for each record, row by row.
    void setDataGridList(const life::RowList& list, const RowClass& cellClass, const Grid& grid);
    /// The same for cells that are built and filled already.
    void setDataGridListItem(const std::vector<std::shared_ptr<ItemCore>>& cells, const Grid& grid);

    /// What scrolls.
    const std::shared_ptr<ViewBody> myItemLayer = addView<ViewBody>();

private:
    void setArea(Area area);
    /// Sets how far the rows can be scrolled.
    void init();

    std::shared_ptr<framework::DragRectangle> myDragRectangle;
};

}  // namespace screens
