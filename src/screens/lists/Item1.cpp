/*
 * Draws a list row for a menu record or an activity record. onInit() asks for each type and hands
 * what it gets to showMenu() or showActivity(). Both write the text themselves and reduce the rest
 * to a Trimmings value, which show() compares with the one last drawn before it touches layer1.
 */
#include "screens/lists/Item1.h"

#include "life/managers/WrokManage.h"
#include "life/records/Attr.h"
#include "life/records/FriendParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/Types.h"
#include "life/records/WrokParameter.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/TextField.h"
#include "screens/bases/Readouts.h"
#include "screens/icons/BoxIcon.h"
#include "screens/icons/HPIcon.h"
#include "screens/icons/ItemIcon.h"

namespace screens {
namespace {

constexpr int kSonFrame = 41;
constexpr int kDaughterFrame = 42;
constexpr int kAdvertBadge = 1;
constexpr runtime::Point kBadgePlace{360, 20};

// Only a child's row departs from the menu's own id: 41 for a son, 42 for any other value of Sex.
// The null test comes first, so a menu without a friend also falls back to its id.
int iconFrameOf(const life::MenuParameter& menu) {
    const auto& child = menu.myFriendParameter;
    if (!child || !child->isChild()) return menu.id;
    return child->getSXValue(life::Attr::Sex) == life::ChildSex::Son ? kSonFrame : kDaughterFrame;
}

std::optional<int> childAgeOf(const life::MenuParameter& menu) {
    const auto& child = menu.myFriendParameter;
    if (!child || !child->isChild()) return std::nullopt;
    return runtime::toInt(child->getSXValue(life::Attr::Age));
}

}  // namespace

Item1::Item1() : ItemCore(NAME) {
    addRowClick();
    addEventListener(UI_STATE_CHANGE);
}

void Item1::onInit() {
    if (const auto menu = record<life::MenuParameter>()) showMenu(*menu);
    if (const auto activity = record<life::WrokParameter>()) showActivity(*activity);
}

void Item1::onClick() {
    // The lock is not set by the tap itself but by the callback, if and when the engine runs it.
    life::WrokManage::instance().onRowTapped(myData, guard([this] { addLock(); }));
}

void Item1::showMenu(life::MenuParameter& menu) {
    getTxt("infoTxt").setHtmlText(menu.getItemInfo());
    show({.iconSet = ItemIcon::kMenus,
          .iconFrame = iconFrameOf(menu),
          .barRate = menu.isShowHP() ? std::optional(menu.getRate100()) : std::nullopt,
          .childAge = childAgeOf(menu)});
}

void Item1::showActivity(life::WrokParameter& activity) {
    getTxt("infoTxt").setHtmlText(activity.getItemInfo());
    const bool isGift = activity.getType() == life::ActivityType::Gift;
    // This must precede the isLocked() test below, so that a gift locked here does not have its
    // tap setting written from isClick.
    if (isGift && activity.isNumOver()) addLock();
    if (!isLocked()) framework::setTakesTaps(body(), activity.isClick);
    show({.iconSet = ItemIcon::kActivities,
          .iconFrame = activity.id,
          .barRate = activity.isShowHP() ? std::optional(activity.getRate100()) : std::nullopt,
          .loanTag = activity.state == life::OwnedState::OnLoan,
          .advertBadge = isGift && activity.getType21() != 0});
}

void Item1::show(const Trimmings& trimmings) {
    // iconSet is compared by address, not by text. A new row holds a null iconSet, so its first
    // real icon set always differs and is drawn.
    if (trimmings == shown_) return;
    shown_ = trimmings;
    layer1->removeAllChild(false);

    const auto icon = ItemIcon::getClassIcon(trimmings.iconSet, kIconPlace);
    icon->addID(trimmings.iconFrame);
    if (trimmings.childAge) showAge(icon->getMc("faceMc"), *trimmings.childAge);
    layer1->addChild(icon);
    // The test is on the optional, not on its number: a rate of 0 still gets a bar, and only an
    // absent rate gets none.
    if (trimmings.barRate) layer1->addView<HPIcon>(*trimmings.barRate);
    if (trimmings.loanTag) layer1->addChild(ItemIcon::getClassIcon(ItemIcon::kLoanTag));
    if (trimmings.advertBadge) layer1->addChild(BoxIcon::getImageIconID(kAdvertBadge, kBadgePlace));
}

}  // namespace screens
