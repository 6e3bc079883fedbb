/*
 * Takes the player through consent and, where the build asks for it, the store login. Accepting
 * records the consent in the shared user data and then tells UserManage to carry on. Refusing
 * merely lays a notice over the dialog. A login is started by a tap, and LoginWin learns of its
 * end through an event, on which it sets isTaptapLogin.
 */
#include "screens/settings/Consent.h"

#include "bridge/commands/AdDispatchEvent.h"
#include "bridge/platform/MobileInterface.h"
#include "bridge/platform/PlatformAttribute.h"
#include "bridge/portal/OpenPlatformInterface.h"
#include "framework/settings/BuildSettings.h"
#include "framework/system/SendURL.h"
#include "framework/world/WorldManage.h"
#include "life/managers/UserManage.h"
#include "life/state/UserData.h"
#include "runtime/text/TextField.h"
#include "screens/dialogs/HelpWin.h"

namespace screens {

using bridge::MobileInterface;

UserPrivacyV1::UserPrivacyV1() : ViewBody("UserPrivacyUI") {
    addBackGround();
    addOperation("onOK", &UserPrivacyV1::onOK);
    addOperation("onNO", [this] { addView<UserPrivacyNO>(); });
    addOperation("onLook", &UserPrivacyV1::onLook);
    addOperation("onTapLogin", &UserPrivacyV1::onTapLogin);
    addMouseEvent();
}

void UserPrivacyV1::onOK() {
    // True when the build wants a real name and no login has been made. It lets onTapLogin() start
    // the login, which before consent just shows a reminder.
    isOK = bridge::PlatformAttribute::instance().isRealName && userData().isTaptapLogin == 0;
    // Set before addUsrPrivacyReady(), so that whatever this call starts already finds the consent
    // recorded.
    userData().userPrivacy = true;
    life::UserManage::instance().addUsrPrivacyReady();
    removeAllChild();
}

void UserPrivacyV1::onLook() {
    // A reference, so the address read below is also stored in the shared interface.
    auto& address = bridge::OpenPlatformInterface::instance().userPrivacyURL;
    address = framework::BuildSettings::get("link.privacy_policy");
    // The web page needs both this store and an address. In all other cases the built-in text
    // opens, so the button still has something to show when the link is empty.
    if (MobileInterface::instance().store == MobileInterface::XIAOMI_COM && !address.empty()) {
        framework::SendURL::openURL(address);
    } else {
        framework::WorldManage::instance().ui->addView<TxtHelpWin>();
    }
}

void UserPrivacyV1::onTapLogin() {
    if (userData().isTaptapLogin != 0) return getTxt("txt2").setText("已登陆成功！");
    if (isOK) return bridge::AdDispatchEvent::addTaptapLogin();
    getTxt("txt2").setText("请先同意用户隐私政策");
}

UserPrivacyNO::UserPrivacyNO() : ViewBody("UserPrivacyNoUI") {
    // Closes the notice alone; the consent dialog beneath it stays.
    addOperation("onOK", [this] { close(); });
    addMouseEvent();
}

LoginWin::LoginWin() : ViewBody("LoginWinUI") {
    addBackGround();
    addOperation("onTapLogin", bridge::AdDispatchEvent::addTaptapLogin);
    addOperation("onOKFinsh", [this] { close(); });
    addMouseEvent();
    addEventListener(bridge::AdEvents::ON_LOGIN_FINISH);
}

// The name is not checked, because the constructor subscribes to the login event alone.
void LoginWin::onEvnet(std::string_view) {
    userData().isTaptapLogin = 1;
    removeAllChild();
}

}  // namespace screens
