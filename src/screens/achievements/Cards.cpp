/*
 * Draws the rows of the achievement lists and answers clicks on them. A row reads its record in
 * onInit, picks a frame or icon from it and asks CJManage for the state it has to show. Clicks
 * open a title with a text, except that a coupon row first tries to collect its coupon.
 */
#include "screens/achievements/Cards.h"

#include "life/managers/CJManage.h"
#include "life/records/Attr.h"
#include "life/records/CJParameter.h"
#include "life/records/FriendParameter.h"
#include "life/records/WrokParameter.h"
#include "runtime/core/Numbers.h"
#include "screens/bases/Readouts.h"
#include "screens/scenes/WindowsLayer.h"

namespace screens {
namespace {

using life::CJManage;
using life::CJParameter;

constexpr double kUnreachedAlpha = 0.3;
constexpr runtime::Point kMedalPlace{60, 5};
/// A home's or a car's tile, 54 across, comes down to 40, so that the two rows of the homes' area show whole.
constexpr double kCardScale = 40.0 / 54;

}  // namespace

AchievementItem::AchievementItem(std::string_view className) : ItemCore(className) { addRowClick(); }

// The achievement's id doubles as the frame number of its picture. A reached one keeps its full
// look; any other is darkened and faded to 0.3.
void AchievementItem::showAchievement(bool reached) {
    bodyMc().gotoAndStop(myData->id);
    if (reached) return;
    tweenManage().addColorBlack1(body());
    setAlpha(kUnreachedAlpha);
}

void AchievementItem::onClick() {
    windowsLayer().addClickTitleInfo(myData->getName1(), record<CJParameter>()->getTJString());
}

void CJItem1::onInit() { showAchievement(CJManage::instance().markInBook(*record<CJParameter>())); }

void CJVIPItem1::onInit() {
    const bool reached = CJManage::instance().markForCoupon(*record<CJParameter>());
    const bool taken = CJManage::instance().isCouponTaken(myData->id);
    showAchievement(reached);
    getTxt("txt1").setText(taken ? "已领取" : " ");
    // The offer shows only between reaching the achievement and collecting its coupon.
    getMc("offerMc").setVisible(reached && !taken);

    const auto medal = ItemIcon::getClassIcon(ItemIcon::kAchievements, kMedalPlace);
    medal->addID(myData->id);
    // onInit runs again after a coupon is taken, so the earlier medal has to go first, or a second
    // one would be stacked on it.
    layer1->removeAllChild(false);
    layer1->addChild(medal);
}

void CJVIPItem1::onClick() {
    // A successful take redraws the row from the manager's new state. Otherwise the click shows
    // the title and text, as on the other achievement rows.
    if (CJManage::instance().takeCoupon(myData->id)) return onInit();
    AchievementItem::onClick();
}

void CJItem2::onInit() {
    const auto child = record<life::FriendParameter>();
    // The sex picks the body's frame, while the age picks the face inside it, so the frame is set
    // before the face is looked up.
    bodyMc().gotoAndStop(child->isBoy() ? life::ChildSex::Son : life::ChildSex::Daughter);
    showAge(getMc("faceMc"), runtime::toInt(child->getSXValue(life::Attr::Age)));
    getTxt("txt").setHtmlText(child->getName4());
}

CJItem3::CJItem3() : ItemIcon(kActivities) {
    // Scales the whole item, so whatever initWK draws later shrinks with it.
    setScaleX(kCardScale);
    setScaleY(kCardScale);
    addRowClick();
}

void CJItem3::onInit() { initWK(*record<life::WrokParameter>()); }

void CJItem3::onClick() { windowsLayer().addClickTitleInfo(myData->getName1(), "拥有:" + myData->getName1()); }

}  // namespace screens
