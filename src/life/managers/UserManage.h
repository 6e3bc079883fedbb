#pragma once

#include "life/managers/ManageCore.h"

namespace life {

/// Privacy consent, and the store login of builds that require one.
class UserManage : public ManageCore {
public:
    static UserManage& instance() { return runtime::runLong<UserManage>(); }

    /// Run by every home screen.
    void init();
    void addUserPrivacy();
    /// Tells the platform of a stored consent, then asks for the login where that is required.
    void addUsrPrivacyReady();
    void addLoginWin();
};

}  // namespace life
