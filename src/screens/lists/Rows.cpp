/*
 * Fills the rows of an attribute, a shop gift and a charity gift from their records. Constructors
 * register taps and the state broadcast, while onInit() writes what depends on the record. Item2
 * registers neither, so it has no tap action here.
 */
#include "screens/lists/Rows.h"

#include "life/actions/GiftActions.h"
#include "life/managers/StoreManage.h"
#include "life/records/GiftParameter.h"
#include "life/records/SXParameter.h"
#include "runtime/text/TextField.h"
#include "screens/bases/Readouts.h"
#include "screens/icons/ItemIcon.h"
#include "screens/lists/Item1.h"

namespace screens {
namespace {

constexpr int kCharityFrame = 44;

}  // namespace

void Item2::onInit() {
    const auto attribute = record<life::SXParameter>();
    getTxt("infoTxt").setHtmlText(attribute->getName1());
    showGauge(getMc("hpMc"), *attribute);
}

StoreItem::StoreItem() : ItemCore("ItemUI3") {
    addRowClick();
    addEventListener(UI_STATE_CHANGE);
}

void StoreItem::onInit() {
    getTxt("infoTxt").setHtmlText(record<life::GiftParameter>()->getItemInfo());
    // The record's id is itself the frame number, so the clip needs a frame for every id sold.
    getMc("iconMc").gotoAndStop(myData->id);
}

void StoreItem::onClick() { life::StoreManage::instance().offer(record<life::GiftParameter>()); }

GiftStoreItem::GiftStoreItem() : ItemCore(Item1::NAME) {
    // The icon is the same for every gift, so it is built once here and onInit() rewrites the text
    // alone.
    const auto icon = ItemIcon::getClassIcon(ItemIcon::kMenus, Item1::kIconPlace);
    icon->addID(kCharityFrame);
    layer1->addChild(icon);
    addRowClick();
    addEventListener(UI_STATE_CHANGE);
}

void GiftStoreItem::onInit() { getTxt("infoTxt").setHtmlText(record<life::GiftParameter>()->getStoreItemInfo()); }

void GiftStoreItem::onClick() { life::GiftActions::offerToCharity(record<life::GiftParameter>()); }

}  // namespace screens
