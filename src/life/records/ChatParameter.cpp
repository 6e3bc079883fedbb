/*
 * Works out what a chat record takes from the running life: an age offset of 3 in year 20 gives
 * age 23.
 */
#include "life/records/ChatParameter.h"

#include "life/state/GameData.h"
#include "life/state/SystemData.h"

namespace life {

int ChatParameter::getAge() const { return getSheetInt(RoleCol::AgeOffset) + gameData().year; }

SXParameter& ChatParameter::getSX() const { return gameData().getSXParameter(getType8()); }

bool ChatParameter::isMary() const { return getSX().eventState == 1; }

// False while no friend is selected.
bool GirlChatParameter::isMary() const {
    const auto& partner = systemData().selectFriendParameter;
    return partner && partner->isMary();
}

}  // namespace life
