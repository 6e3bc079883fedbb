/*
 * Holds the install's record behind a shared pointer, so the store can keep the same object that
 * the game changes. Saving and loading go by the field names listed here.
 */
#include "life/state/UserData.h"

#include "framework/data/FieldTable.h"
#include "framework/sound/MusicPlay.h"
#include "runtime/core/RunScope.h"

namespace life {
namespace {

struct LiveInstall {
    std::shared_ptr<UserData> record = std::make_shared<UserData>();
};

}  // namespace

const std::shared_ptr<UserData>& UserData::live() { return runtime::runLong<LiveInstall>().record; }

// Puts a new object in place; a holder of the old pointer keeps the old record until it is given
// live() again.
void UserData::init() { runtime::runLong<LiveInstall>() = {}; }

void UserData::savedFields(framework::FieldTable& field) {
    GameDataCore::savedFields(field);
    field("roleID", roleID);
    field("sodValue", sodValue);
    field("musicValue", musicValue);
    field("cash", cash);
    field("cjListID", cjListID);
    field("timeFlow", timeFlow);
    field("userPrivacy", userPrivacy);
    field("isTaptapLogin", isTaptapLogin);
    field("playNum", playNum);
    field("newUser", newUser);
    field("ver", ver);
    field("userList", userList);
}

// Percent becomes a fraction: 20 gives 0.2.
void UserData::newState() { framework::MusicPlay::instance().setVolume(sodValue / 100, musicValue / 100); }

}  // namespace life
