#pragma once

#include <string_view>

#include "screens/bases/ViewBody.h"

namespace screens {

/// Asks the player to accept the privacy policy. It closes only when she does.
class UserPrivacyV1 : public ViewBody {
public:
    UserPrivacyV1();

private:
    void onOK();
    void onLook();
    void onTapLogin();

    /// The player has agreed, and a login is still to come.
    bool isOK = false;
};

/// The notice, over the consent dialog, that the game cannot start without consent.
class UserPrivacyNO : public ViewBody {
public:
    UserPrivacyNO();
};

/// Asks for the store's login, in builds that require one.
class LoginWin : public ViewBody {
public:
    LoginWin();

    void onEvnet(std::string_view name) override;
};

}  // namespace screens
