#pragma once

#include <memory>
#include <string_view>

#include "screens/bases/ItemCore.h"

namespace screens {

/// One frame of a set of icons.
class ItemIcon : public ItemCore {
public:
    /// In these sets the frame is the id of the menu, activity or achievement.
    static constexpr char kMenus[] = "IconUI1";
    static constexpr char kActivities[] = "IconUI2";
    static constexpr char kAchievements[] = "CJItemUI1";
    static constexpr char kLoanTag[] = "DaiUI1";

    static std::shared_ptr<ItemIcon> getClassIcon(std::string_view className, runtime::Point place = {});

    using ItemCore::ItemCore;

    void addID(int frame) { bodyMc().gotoAndStop(frame); }
    void initWK(const life::WrokParameter& activity);
};

}  // namespace screens
