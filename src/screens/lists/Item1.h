#pragma once

#include <optional>

#include "screens/bases/ItemCore.h"

namespace screens {

/// The row of a menu or an activity. A tap hands its record to the activity engine.
class Item1 : public ItemCore {
public:
    static constexpr char NAME[] = "ItemUI1";
    static constexpr runtime::Point kIconPlace{25, 5};

    Item1();

private:
    /// What the row shows besides its text.
    struct Trimmings {
        const char* iconSet = nullptr;
        int iconFrame = 0;
        std::optional<double> barRate;
        bool loanTag = false;
        bool advertBadge = false;
        /// A child's row shows the face of the child's years.
        std::optional<int> childAge;

        bool operator==(const Trimmings&) const = default;
    };

    void onInit() override;
    void onClick() override;
    void showMenu(life::MenuParameter& menu);
    void showActivity(life::WrokParameter& activity);
    /// Every broadcast draws the row again, so its child views are built anew only when they differ.
    void show(const Trimmings& trimmings);

    Trimmings shown_;
};

}  // namespace screens
