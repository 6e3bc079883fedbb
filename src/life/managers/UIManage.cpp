/*
 * Shows a question with a switch-off checkbox, and by its result tells the caller whether it was
 * shown.
 */
#include "life/managers/UIManage.h"

#include "life/config/LC.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"

namespace life {

bool UIManage::addReminder(int hint, std::string text, Action next) {
    // On false, `next` has not run and is dropped, so the caller must carry on itself.
    if (!gameData().isHitListOK(hint)) return false;
    const auto model = systemData().addYesNoData();
    model->addYes6(std::move(text));
    windows().addYesNoDataWin(model, std::move(next))->addRadioButtonV1(hint);
    return true;
}

bool UIManage::addHitWin1(Action next) {
    return gameData().runsBusiness() && addReminder(Hint::BusinessStress, LC::hitWrok2, std::move(next));
}

}  // namespace life
