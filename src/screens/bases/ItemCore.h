#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "life/records/Fwd.h"
#include "screens/bases/ViewBody.h"

namespace screens {

/// A row of a list, or a cell of a grid, that shows one record.
class ItemCore : public ViewBody {
public:
    explicit ItemCore(std::string_view className);

    /// Gives the row its record, and draws it.
    virtual void setItemData(std::shared_ptr<life::ParameterSheet> data);
    /// Fades the row and switches its taps off for good.
    void addLock();
    bool isLocked() const { return locked_; }
    /// A row that has subscribed to a broadcast is drawn again on it.
    void onEvnet(std::string_view) override { onInit(); }

    /// The row's place in its list, from 0.
    int id = 0;
    /// The number of the list window that was opened last when the row was built.
    const int winID;

protected:
    /// Draws the record.
    virtual void onInit() {}
    /// A tap on the row, after addRowClick(). A drag is no tap.
    virtual void onClick() {}
    void addRowClick();

    /// The record as the kind that this class of row is given.
    template <class Record>
    std::shared_ptr<Record> record() const {
        return std::dynamic_pointer_cast<Record>(myData);
    }

    std::shared_ptr<life::ParameterSheet> myData;
    /// For icons and bars, above the clip's own content.
    const std::shared_ptr<ViewBody> layer1 = addLayer();

private:
    bool locked_ = false;
};

/// Makes an empty row of one class: `rowClass<Item1>`.
using RowClass = std::function<std::shared_ptr<ItemCore>()>;

template <class Row>
std::shared_ptr<ItemCore> rowClass() {
    return std::make_shared<Row>();
}

}  // namespace screens
