#pragma once

#include "framework/widgets/UICore.h"

namespace framework {

/// One page dot, or the marker of the current page.
class PageNum : public UICore {
public:
    using UICore::UICore;
};

/// A row of page dots with a marker that glides to the current one.
class PageNumList : public UICore {
public:
    static constexpr char NAME1[] = "PageNumUI1";
    static constexpr char NAME2[] = "PageNumUI2";
    /// Pixels from dot to dot.
    static constexpr double pWidth = 30;

    explicit PageNumList(int pages) : pageMax(pages) {}

    /// Lays the dots and the marker out, and centres the row on the screen.
    void addListX();
    /// Pages count 0, -1, -2 and so on, as a drag list's do.
    void setPage(int page);

    const int pageMax;
    const std::shared_ptr<PageNum> myPage = std::make_shared<PageNum>(NAME2);
};

}  // namespace framework
