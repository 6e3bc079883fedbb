/*
 * Gives the rules short calls to the shared objects and looks each one up again at every call, so
 * a replaced record is picked up at once.
 */
#include "life/state/Shared.h"

#include "life/managers/MusicData.h"
#include "life/managers/RoleManage.h"
#include "life/managers/UIManage.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/state/UserData.h"
#include "life/windows/Scenes.h"

namespace life {

GameData& gameData() { return GameData::instance(); }
UserData& userData() { return UserData::instance(); }
SystemData& systemData() { return SystemData::instance(); }
Scenes& gameLayer() { return Scenes::instance(); }
// Goes through the scene controller, so it throws std::logic_error while none exists.
WindowLayer& windows() { return gameLayer().windows(); }
RoleManage& roleManage() { return RoleManage::instance(); }
UIManage& uiManage() { return UIManage::instance(); }
MusicData& musicData() { return MusicData::instance(); }

void broadcastStateChange() { framework::EventCore::onNewUI(); }

}  // namespace life
