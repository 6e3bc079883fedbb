/*
 * Shows a layer of rows through a fixed band of the screen, while a drag rectangle moves that
 * layer up and down behind the band. Filling the layer and setting the band both end in init(),
 * because the scroll limit depends on the height of the content and on the height of the band.
 */
#include "screens/bases/DragWinCore.h"

#include <algorithm>

#include "framework/widgets/DragRectangle.h"
#include "framework/world/WorldManage.h"

namespace screens {

DragWinCore::DragWinCore(Area area)
    : myDragRectangle(addView<framework::DragRectangle>(myItemLayer->body(), framework::DragRectangle::dragY)) {
    setArea(area);
}

void DragWinCore::setMaskMcY(runtime::DisplayObject& marker) {
    setArea({.y = marker.y(), .height = marker.height()});
    marker.setVisible(false);
}

void DragWinCore::setDataList(const life::RowList& list, const RowClass& rowClass, bool clear) {
    if (clear) myItemLayer->removeAllChild(false);
    int place = 0;
    for (const auto& record : list) {
        const auto row = rowClass();
        row->id = place++;
        // The layer's height is read before the row joins it, so the row lands below the content
        // so far, plus any y of its own.
        row->setY(row->y() + myItemLayer->height());
        myItemLayer->addChild(row);
        row->setItemData(record);
    }
    init();
}

void DragWinCore::setDataGridList(const life::RowList& list, const RowClass& cellClass, const Grid& grid) {
    std::vector<std::shared_ptr<ItemCore>> cells;
    for (const auto& record : list) {
        cells.push_back(cellClass());
        cells.back()->setItemData(record);
    }
    setDataGridListItem(cells, grid);
}

void DragWinCore::setDataGridListItem(const std::vector<std::shared_ptr<ItemCore>>& cells, const Grid& grid) {
    myItemLayer->removeAllChild(false);
    int place = 0;
    for (const auto& cell : cells) {
        const int row = place / grid.columns;
        // With the default grid, place 5 gives row 1 and column 1, so x = 130 and y = 170. The
        // column count must not be 0.
        const int column = place % grid.columns;
        cell->id = place++;
        cell->setPosition({column * grid.cellWidth + grid.left, row * grid.cellHeight});
        myItemLayer->addChild(cell);
    }
    init();
    myDragRectangle->addDragBG();
}

void DragWinCore::setArea(Area area) {
    setY(area.y);
    body().setScrollRect(runtime::Rect{0, 0, framework::WorldManage::designArea().width, area.height});
    myDragRectangle->maskPoint.y = area.height;
    init();
}

void DragWinCore::init() {
    // Rows 1000 high in an area of 390 give -610; rows 200 high give 0, so a short list gets no
    // room to scroll.
    myDragRectangle->rectMax.y = std::min(0.0, myDragRectangle->maskPoint.y - myItemLayer->height());
}

}  // namespace screens
