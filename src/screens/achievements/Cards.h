#pragma once

#include <memory>

#include "screens/icons/ItemIcon.h"

namespace screens {

/// An achievement, which tells its condition when it is tapped. Its clip has a frame for each achievement.
class AchievementItem : public ItemCore {
protected:
    explicit AchievementItem(std::string_view className);

    /// One that is not reached, which only a debug build lists, is grey and faint.
    void showAchievement(bool reached);
    void onClick() override;
};

/// A tile of the book. Showing a reached achievement marks it in the life.
class CJItem1 : public AchievementItem {
public:
    CJItem1() : AchievementItem(ItemIcon::kAchievements) {}

private:
    void onInit() override;
};

/// A row of the coupon window. The first tap on a reached achievement pays its coupon.
class CJVIPItem1 : public AchievementItem {
public:
    CJVIPItem1() : AchievementItem("CJVIPItemUI") {}

private:
    void onInit() override;
    void onClick() override;
};

/// A child's entry in the book.
class CJItem2 : public ItemCore {
public:
    CJItem2() : ItemCore("CJItemUI2") {}

private:
    void onInit() override;
};

/// The book's card of a home or a car that the player owns.
class CJItem3 : public ItemIcon {
public:
    CJItem3();

private:
    void onInit() override;
    void onClick() override;
};

}  // namespace screens
