#pragma once

#include <memory>
#include <string_view>

#include "screens/bases/DragWinCore.h"
#include "screens/bases/WinCore2.h"

namespace screens {

/// A full-screen window that slides in from the right, usually with a list.
class ListCore : public WindowBody {
public:
    explicit ListCore(std::string_view className);

    /// The number of this window among all that the life has opened.
    const int winID;

protected:
    /// The window has arrived in its place. It is not called when the window leaves before that.
    virtual void onWinCom() {}
    /// A light veil.
    void addBackGround1();
    /// Replaces the list view with an empty one.
    void addList();
    /// Puts a view of another kind in place of the list view. Its position counts from the top left of the list's area.
    void addHostedView(std::shared_ptr<ViewBody> view);
    void addListDataList(const life::RowList& list, const RowClass& rowClass);
    void moveOut() override;

    const std::shared_ptr<ViewBody> layer1 = addLayer();
    std::shared_ptr<DragWinCore> myList;
};

/// A list window of the size of a dialog, which comes and goes like one.
class ListCore2 : public WindowBody {
public:
    explicit ListCore2(std::string_view className);

protected:
    void addListDataList(const life::RowList& list, const RowClass& rowClass) { myList->setDataList(list, rowClass); }

    const std::shared_ptr<ViewBody> layer1 = addLayer();
    std::shared_ptr<DragWinCore> myList;
};

}  // namespace screens
