/*
 * Lists the save slots as cards and takes the player from a card into its life. A tap opens the
 * slot in the shared table; a life that has its name goes straight to play, and one without goes
 * through BuildRole, whose callback then starts play. SelectRole builds one card per slot, and
 * onRunRole() can press a card on the player's behalf.
 */
#include "screens/scenes/SelectRole.h"

#include "framework/calendar/TimeFlow.h"
#include "framework/helpers/TxtColor.h"
#include "life/config/LC.h"
#include "life/state/GameData.h"
#include "life/state/SlotTable.h"
#include "life/state/UserData.h"
#include "runtime/text/Html.h"
#include "runtime/text/TextField.h"
#include "screens/bases/Readouts.h"
#include "screens/scenes/BuildRole.h"
#include "screens/scenes/GameLayer.h"
#include "screens/scenes/WindowsLayer.h"

namespace screens {
namespace {

constexpr double kFirstSlotY = 100;
constexpr double kSlotPitch = 150;
constexpr int kOccupiedFrame = 2;

life::SlotTable& slotTable() { return life::GameData::allUserLocalData(); }

}  // namespace

RoleItem::RoleItem(int slot) : ViewBody("RoleItemUI"), id(slot) {
    addOperation("onPlay", &RoleItem::onPlay);
    addOperation("onRemoveRole", [this] { slotTable().erase(id); });
    addMouseEvent().buttonEffect = false;
    showSummary();
}

void RoleItem::onPlay() {
    slotTable().open(id);
    // Asked after open(), so that the answer concerns the life in this slot.
    if (gameData().buildName) return gameLayer().onPlay();
    windowsLayer().addView<BuildRole>(onBuildRole);
}

// Static, so the callback holds no pointer to this card, which may be gone by the time the name is
// given.
void RoleItem::onBuildRole() { gameLayer().onPlay(); }

void RoleItem::showSummary() {
    const auto saved = slotTable().preview(id);
    // An empty slot leaves the card as it was drawn.
    if (!saved) return;

    std::string name = runtime::escapeHtml(saved->name);
    // Added after the escaping, which would otherwise turn the markup from getR() into visible
    // text.
    if (saved->roleOverState != 0) name += framework::TxtColor::getR(life::LC::isOver);
    auto& button = getBtn("onPlay");
    framework::textOf(button, "levelTxt")
        .setHtmlText(name + "\r" + runtime::toText(saved->year) + "\r" + runtime::toText(saved->allGold));
    framework::textOf(button, "timeTxt").setText(framework::TimeFlow::getTimeFlowNYRSFMString(saved->timeFlow));
    button.gotoAndStop(kOccupiedFrame);
    showAge(framework::clipOf(button, "heroineMc"), saved->year);
}

SelectRole::SelectRole() : ViewBody("SelectRoleUI") {
    for (int slot = 1; slot <= life::SlotTable::kSlots; ++slot) {
        slots_.push_back(addView<RoleItem>(slot));
        // Slot 3, for example, stands at 100 + 150 * 2 = 400.
        slots_.back()->setY(kFirstSlotY + kSlotPitch * (slot - 1));
    }
}

void SelectRole::onRunRole() {
    // Ids start at 1, so a roleID of 0 matches no card, and the choice stays with the player if
    // any life is saved.
    for (const auto& slot : slots_) {
        if (slot->id == userData().roleID) return slot->onPlay();
    }
    if (slotTable().isNoUser()) {
        userData().newUser = 1;
        slots_.front()->onPlay();
    }
}

}  // namespace screens
