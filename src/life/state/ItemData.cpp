/*
 * Stamps a record with the life's current age and running month count, then measures a term as the
 * difference between that stamp and the live count. Nothing counts down here, so the elapsed time
 * follows the calendar by itself.
 */
#include "life/state/ItemData.h"

#include "framework/data/FieldTable.h"
#include "framework/helpers/TxtColor.h"
#include "life/state/GameData.h"

namespace life {

std::shared_ptr<ItemData> ItemData::getData1(int activityId) {
    auto item = std::make_shared<ItemData>();
    item->id = activityId;
    item->init();
    return item;
}

void ItemData::savedFields(framework::FieldTable& field) {
    GameDataCore::savedFields(field);
    field("year", year);
    field("months", months);
    field("price", price);
    field("rate1", rate1);
}

void ItemData::init() {
    year = gameData().year;
    months = gameData().months;
}

// The running count does not wrap at the new year as `month` does: stamped at 30 and read at 41,
// it gives 11.
int ItemData::getMonth() const { return gameData().months - months; }

bool ItemData::isTimeOut() const { return isTimeFinish(kMonthsPerYear); }

bool ItemData::isTimeFinish(int term) const { return getMonth() >= term; }

void ItemData::removeHome() const { gameData().endLease(id); }

std::string ItemData::getInfo1() const {
    return "\r" + framework::TxtColor::getR("年租金:" + ParameterSheet::getNumToWString(static_cast<double>(price)));
}

}  // namespace life
