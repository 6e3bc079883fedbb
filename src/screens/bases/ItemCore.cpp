/*
 * Holds a row's record and leaves the drawing to the virtual onInit(), which runs again for each
 * new record.
 */
#include "screens/bases/ItemCore.h"

#include "life/state/GameData.h"

namespace screens {
namespace {

constexpr double kLockedAlpha = 0.2;

}  // namespace

// The number is copied, so windows opened later do not change it for this row.
ItemCore::ItemCore(std::string_view className) : ViewBody(className), winID(gameData().winID) {}

void ItemCore::setItemData(std::shared_ptr<life::ParameterSheet> data) {
    myData = std::move(data);
    onInit();
}

void ItemCore::addLock() {
    locked_ = true;
    setAlpha(kLockedAlpha);
    framework::setTakesTaps(body(), false);
}

void ItemCore::addRowClick() {
    body().setHandCursor(true);
    addSpriteButtonClick(body(), [this](std::string_view) { onClick(); });
}

}  // namespace screens
