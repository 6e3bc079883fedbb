/*
 * Asks for privacy consent first and only then looks at the login, so a player without stored
 * consent sees the consent dialog alone.
 */
#include "life/managers/UserManage.h"

#include "bridge/commands/AdDispatchEvent.h"
#include "bridge/platform/PlatformAttribute.h"
#include "life/state/UserData.h"
#include "life/windows/Scenes.h"

namespace life {

void UserManage::init() {
    if (!userData().userPrivacy) return addUserPrivacy();
    addUsrPrivacyReady();
}

void UserManage::addUserPrivacy() { gameLayer().showConsentDialog(); }

void UserManage::addUsrPrivacyReady() {
    // Checked again because this method can also be called without init().
    if (userData().userPrivacy) bridge::AdDispatchEvent::onUserPrivacy();
    if (bridge::PlatformAttribute::instance().isRealName) addLoginWin();
}

void UserManage::addLoginWin() {
    if (userData().isTaptapLogin == 0) gameLayer().showLoginWindow();
}

}  // namespace life
